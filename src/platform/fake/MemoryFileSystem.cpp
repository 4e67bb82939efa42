/*
 * Imitates a file system with a map of file contents and two sets of paths, for folders and links.
 * Paths are normalised by Clean before they are used as keys, so different spellings of a path
 * meet in one entry. Writing, renaming and creating folders also record the parent folders.
 */
#include "platform/fake/MemoryFileSystem.h"

namespace platform {

std::string MemoryFileSystem::Clean(const std::string& path) {
    std::string clean;
    for (char c : path) {
        // "/data//a/" becomes "/data/a/" here and loses its last slash below; the size test there
        // keeps the root "/" whole.
        if (c == '/' && !clean.empty() && clean.back() == '/') continue;
        clean += c;
    }
    if (clean.size() > 1 && clean.back() == '/') clean.pop_back();
    return clean;
}

void MemoryFileSystem::AddParents(const std::string& path) {
    // Starting at index 1 skips the root slash: "/data/a/b" adds "/data" and "/data/a", but not
    // the full path.
    for (auto slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        folders_.insert(path.substr(0, slash));
    }
}

bool MemoryFileSystem::Exists(const std::string& path) {
    auto clean = Clean(path);
    return files_.count(clean) || folders_.count(clean) || links_.count(clean);
}

bool MemoryFileSystem::IsDirectory(const std::string& path) {
    return folders_.count(Clean(path)) > 0;
}

std::optional<std::uint64_t> MemoryFileSystem::FileSize(const std::string& path) {
    auto found = files_.find(Clean(path));
    if (found == files_.end()) return std::nullopt;
    return found->second.size();
}

std::optional<std::string> MemoryFileSystem::ReadFile(const std::string& path) {
    auto found = files_.find(Clean(path));
    if (found == files_.end()) return std::nullopt;
    return found->second;
}

bool MemoryFileSystem::WriteFile(const std::string& path, const std::string& bytes) {
    auto clean = Clean(path);
    if (folders_.count(clean)) return false;
    AddParents(clean);
    // After CrashNextWriteAfter(3), writing "abcdef" leaves "abc" in place of any old content. The
    // reset limits this to one write.
    if (crashAfter_) {
        files_[clean] = bytes.substr(0, *crashAfter_);
        crashAfter_.reset();
        return false;
    }
    files_[clean] = bytes;
    return true;
}

bool MemoryFileSystem::Rename(const std::string& from, const std::string& to) {
    auto found = files_.find(Clean(from));
    if (found == files_.end()) return false;
    // The content is taken out before the target is written, so renaming a file to its own path
    // keeps it.
    std::string content = std::move(found->second);
    files_.erase(found);
    AddParents(Clean(to));
    files_[Clean(to)] = std::move(content);
    return true;
}

bool MemoryFileSystem::Remove(const std::string& path) {
    auto clean = Clean(path);
    return files_.erase(clean) + folders_.erase(clean) + links_.erase(clean) > 0;
}

bool MemoryFileSystem::CreateDirectories(const std::string& path) {
    auto clean = Clean(path);
    if (files_.count(clean)) return false;
    AddParents(clean);
    folders_.insert(clean);
    return true;
}

}  // namespace platform
