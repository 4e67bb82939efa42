#pragma once

#include <cstdint>

#include "platform/native/NativeFileSystem.h"

namespace platform {

// The program's file system with the data folder mounted on IndexedDB (the
// page mounts it and loads it before the program starts). Every change starts
// a sync to IndexedDB; changes made while one runs go with the next. A change
// counts as saved only once a sync that carried it has finished.
class WebFileSystem : public NativeFileSystem {
  public:
    bool WriteFile(const std::string& path, const std::string& bytes) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool Remove(const std::string& path) override;
    bool CreateDirectories(const std::string& path) override;

    // Whether every change so far has reached IndexedDB.
    static bool AllSaved();
    // Changes made, and changes that reached IndexedDB (counting from 1).
    static std::uint32_t changes();
    static std::uint32_t savedChanges();
    static std::uint32_t failedSyncs();

  private:
    static bool Changed(bool ok);
};

}  // namespace platform
