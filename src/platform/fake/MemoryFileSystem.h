#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/FileSystem.h"

namespace platform {

// Files kept in memory. Folders exist once created (or implied by a file in them).
// A test can make the next write crash part-way, as a killed process would.
class MemoryFileSystem : public FileSystem {
  public:
    bool Exists(const std::string& path) override;
    bool IsDirectory(const std::string& path) override;
    bool IsSymlink(const std::string& path) override { return links_.count(Clean(path)) > 0; }
    std::optional<std::uint64_t> FileSize(const std::string& path) override;
    std::optional<std::string> ReadFile(const std::string& path) override;
    bool WriteFile(const std::string& path, const std::string& bytes) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool Remove(const std::string& path) override;
    bool CreateDirectories(const std::string& path) override;

    // The next WriteFile stores only its first `keptBytes` bytes and fails.
    void CrashNextWriteAfter(std::size_t keptBytes) { crashAfter_ = keptBytes; }
    // Marks a path as a symbolic link (for tests of code that must not follow one).
    void AddSymlink(const std::string& path) { links_.insert(Clean(path)); }
    const std::map<std::string, std::string>& files() const { return files_; }

  private:
    static std::string Clean(const std::string& path);
    void AddParents(const std::string& path);

    std::map<std::string, std::string> files_;
    std::set<std::string> folders_;
    std::set<std::string> links_;
    std::optional<std::size_t> crashAfter_;
};

}  // namespace platform
