/*
 * Recognises PNG and zip data from headers and directory records alone, and lists the file names a
 * block skin needs. For a zip it finds the end record by searching backwards, then walks the
 * central directory from the offset stored there, so no archived content is unpacked.
 */
#include "content/FileCheck.h"

#include <cstdint>
#include <cstdio>

namespace qxs::content {
namespace {

// Reads a little-endian number by starting at the highest byte: 34 12 in hex gives 0x1234. The
// caller must make sure that all the bytes exist.
uint32_t Le(const std::string& b, size_t at, int bytes) {
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | uint8_t(b[at + i]);
    return value;
}

constexpr uint32_t kEndOfDirectory = 0x06054b50;
constexpr uint32_t kDirectoryEntry = 0x02014b50;
constexpr size_t kEndRecordSize = 22;
constexpr size_t kEntryHeaderSize = 46;

}  // namespace

bool IsPng(const std::string& bytes) {
    static const std::string kSignature("\x89PNG\r\n\x1a\n", 8);
    // The signature takes 8 bytes and the IHDR chunk 25, so more than 33 means that something
    // follows the header.
    return bytes.size() > 33 && bytes.compare(0, 8, kSignature) == 0 &&
           bytes.compare(12, 4, "IHDR") == 0;
}

std::optional<std::vector<std::string>> ZipEntryNames(const std::string& bytes) {
    if (bytes.size() < kEndRecordSize) return std::nullopt;
    // The end record sits at the very end unless an archive comment (up to 64 KiB) follows.
    size_t end = std::string::npos;
    const size_t lowest =
        bytes.size() > kEndRecordSize + 65535 ? bytes.size() - kEndRecordSize - 65535 : 0;
    // Starts one past the last possible position because the test lowers the index before the body
    // runs; this also lets the loop stop cleanly at 0.
    for (size_t at = bytes.size() - kEndRecordSize + 1; at-- > lowest;) {
        if (Le(bytes, at, 4) == kEndOfDirectory) {
            end = at;
            break;
        }
    }
    if (end == std::string::npos) return std::nullopt;
    const uint32_t count = Le(bytes, end + 10, 2);
    size_t at = Le(bytes, end + 16, 4);
    std::vector<std::string> names;
    for (uint32_t i = 0; i < count; ++i) {
        // Checked before each entry is read, which also catches an offset or a skipped length that
        // leads past the directory.
        if (at + kEntryHeaderSize > end || Le(bytes, at, 4) != kDirectoryEntry) return std::nullopt;
        const size_t nameLength = Le(bytes, at + 28, 2);
        const size_t extra = Le(bytes, at + 30, 2);
        const size_t comment = Le(bytes, at + 32, 2);
        if (at + kEntryHeaderSize + nameLength > end) return std::nullopt;
        names.push_back(bytes.substr(at + kEntryHeaderSize, nameLength));
        at += kEntryHeaderSize + nameLength + extra + comment;
    }
    return names;
}

std::vector<std::string> RequiredSkinEntries() {
    std::vector<std::string> names;
    char name[32];
    for (int i = 0; i <= 14; ++i) {
        std::snprintf(name, sizeof name, "BlockColor_%02d.png", i);
        names.push_back(name);
    }
    names.push_back("Board.png");
    for (int i = 1; i <= 6; ++i) {
        std::snprintf(name, sizeof name, "TargetInner_%02d.png", i);
        names.push_back(name);
    }
    names.push_back("ComboColor.txt");
    return names;
}

}  // namespace qxs::content
