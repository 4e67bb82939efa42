#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// Files under the application's data folder. Paths are full paths as the game
// builds them (folder + "/UserInfo.json"); "/" separates folders on every target.
// Nothing here throws: failures come back as false or nothing.
class FileSystem {
  public:
    virtual ~FileSystem() = default;

    virtual bool Exists(const std::string& path) = 0;
    virtual bool IsDirectory(const std::string& path) = 0;
    // True when the path itself is a symbolic link (not followed).
    virtual bool IsSymlink(const std::string& path) = 0;
    virtual std::optional<std::uint64_t> FileSize(const std::string& path) = 0;
    virtual std::optional<std::string> ReadFile(const std::string& path) = 0;
    // Creates or replaces the file and flushes it to the device before returning
    // true. A failure may leave a partly written file behind.
    virtual bool WriteFile(const std::string& path, const std::string& bytes) = 0;
    // Moves `from` over `to` in one step (the old `to` is replaced).
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
    virtual bool Remove(const std::string& path) = 0;
    // Creates the folder and any missing parents; true when it exists afterwards.
    virtual bool CreateDirectories(const std::string& path) = 0;
};

}  // namespace platform
