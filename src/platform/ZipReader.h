#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// One entry of a zip archive's central directory.
struct ZipEntry {
    std::string name;          // as stored: "/" or "\\" separated, a trailing one marks a folder
    std::uint16_t method = 0;  // 0 stored, 8 deflated
    std::uint16_t flags = 0;
    std::uint16_t madeBy = 0;
    std::uint32_t crc32 = 0;
    std::uint32_t compressedSize = 0;
    std::uint32_t uncompressedSize = 0;
    std::uint32_t externalAttributes = 0;
    std::uint32_t localHeaderOffset = 0;

    bool IsFolder() const;
    // A Unix symbolic link (its data would be the link's target).
    bool IsSymlink() const;
    bool IsEncrypted() const { return (flags & 1) != 0; }
};

// Reads a zip archive held in memory: the central directory first, then any
// entry's data on request (stored or deflated, checked against its CRC-32).
// Zip64 and encrypted archives are not supported.
class ZipReader {
  public:
    // Entries larger than this are refused, so a tiny archive cannot claim gigabytes.
    static constexpr std::uint32_t kMaxEntrySize = 64u * 1024 * 1024;
    // Whole archives are bounded too: a few kilobytes of directory entries sharing one
    // entry's data would otherwise expand to gigabytes. Entries whose data overlap are
    // refused for the same reason.
    static constexpr std::size_t kMaxEntries = 4096;
    static constexpr std::uint64_t kMaxTotalSize = 256u * 1024 * 1024;

    // Nothing when the bytes are not a readable archive; `error` then says why.
    static std::optional<ZipReader> Open(std::string bytes, std::string* error = nullptr);

    const std::vector<ZipEntry>& entries() const { return entries_; }
    // The entry's content; nothing (with the reason in `error`) when it cannot be read.
    std::optional<std::string> Read(const ZipEntry& entry, std::string* error = nullptr) const;

  private:
    std::string bytes_;
    std::vector<ZipEntry> entries_;
};

std::uint32_t Crc32(const void* data, std::size_t size);

}  // namespace platform
