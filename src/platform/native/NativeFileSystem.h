/*
 * Declares file operations that work on plain path strings and keep no state between calls.
 */
#pragma once

#include "platform/FileSystem.h"

namespace platform {

// The real file system (POSIX; on the web the Emscripten file system).
class NativeFileSystem : public FileSystem {
  public:
    bool Exists(const std::string& path) override;
    // Follows links, unlike Exists and IsSymlink.
    bool IsDirectory(const std::string& path) override;
    bool IsSymlink(const std::string& path) override;
    std::optional<std::uint64_t> FileSize(const std::string& path) override;
    std::optional<std::string> ReadFile(const std::string& path) override;
    // Truncates the destination first, so a failed write loses the earlier content.
    bool WriteFile(const std::string& path, const std::string& bytes) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool Remove(const std::string& path) override;
    // True as well when the folder was already there.
    bool CreateDirectories(const std::string& path) override;
};

}  // namespace platform
