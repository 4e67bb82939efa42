/*
 * Implements file access with std::filesystem, streams and, for writing, raw descriptors. Errors
 * come back as false or an empty optional through the error_code overloads and checked return
 * values. To replace a file without exposing a half-written one, callers write to a temporary path
 * and then call Rename.
 */
#include "platform/native/NativeFileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

bool NativeFileSystem::Exists(const std::string& path) {
    std::error_code error;
    // The link itself is examined, so a link whose target is gone still exists.
    return fs::exists(fs::symlink_status(path, error));
}

bool NativeFileSystem::IsDirectory(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

bool NativeFileSystem::IsSymlink(const std::string& path) {
    std::error_code error;
    return fs::is_symlink(fs::symlink_status(path, error));
}

std::optional<std::uint64_t> NativeFileSystem::FileSize(const std::string& path) {
    std::error_code error;
    auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    return size;
}

std::optional<std::string> NativeFileSystem::ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    // An empty file sets the fail bit on content, not on in, and so still yields an empty string.
    content << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return content.str();
}

bool NativeFileSystem::WriteFile(const std::string& path, const std::string& bytes) {
    // O_NOFOLLOW: a link planted at the destination must not redirect the write.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    bool ok = true;
    // write may take only part of the data, so the loop goes on from where it stopped. Empty input
    // skips it and leaves an empty file.
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written <= 0) {
            ok = false;
            break;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    // The data must be on the device before a rename makes it the current file.
    if (ok && ::fsync(fd) != 0) ok = false;
    // close runs even after a failure, and its own error also counts as a failed write.
    if (::close(fd) != 0) ok = false;
    return ok;
}

bool NativeFileSystem::Rename(const std::string& from, const std::string& to) {
    // On POSIX an existing file at the destination is replaced in one step.
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool NativeFileSystem::Remove(const std::string& path) {
    std::error_code error;
    // False also when there was nothing to remove.
    return fs::remove(path, error) && !error;
}

bool NativeFileSystem::CreateDirectories(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // The final state decides, because create_directories returns false for a folder that already
    // exists.
    return fs::is_directory(path, error);
}

}  // namespace platform
