/*
 * Parses a zip archive held in memory and unpacks single entries from it. Open finds the end
 * record at the back of the bytes, walks the central directory it points to, and checks that the
 * entries' data lie inside the archive without overlapping before it keeps the bytes. Read then
 * goes from an entry to its local header, takes or inflates the data and compares the CRC-32.
 * Failures return nothing and pass a reason through the optional error string.
 */
#include "platform/ZipReader.h"

#include <algorithm>
#include <array>
#include <utility>
#include <cstring>

#include "platform/Image.h"

namespace platform {

namespace {

// Signatures as U32 sees them: the file holds 'P', 'K', 5, 6 for the end record, lowest byte
// first.
constexpr std::uint32_t kEndOfDirectory = 0x06054b50;
constexpr std::uint32_t kDirectoryHeader = 0x02014b50;
constexpr std::uint32_t kLocalHeader = 0x04034b50;
constexpr std::size_t kEndRecordSize = 22;
constexpr std::size_t kDirectoryHeaderSize = 46;
constexpr std::size_t kLocalHeaderSize = 30;
constexpr std::size_t kMaxCommentSize = 0xFFFF;

// Little-endian reads with the bounds checked by the caller.
std::uint16_t U16(const std::string& b, std::size_t at) {
    // The casts to unsigned char matter where char is signed, since a byte such as 0xFF would
    // otherwise be extended to -1 and spoil the other half. Bytes 0x34 0x12 give 0x1234.
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}

std::uint32_t U32(const std::string& b, std::size_t at) {
    return static_cast<std::uint32_t>(U16(b, at)) | static_cast<std::uint32_t>(U16(b, at + 2))
                                                        << 16;
}

bool Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}

// Searches backwards because a comment of up to 65535 bytes may follow the record, so the match
// nearest the end wins. Any position returned has a full 22-byte record behind it, which lets Open
// read its fields unchecked.
std::optional<std::size_t> FindEndRecord(const std::string& b) {
    if (b.size() < kEndRecordSize) return std::nullopt;
    std::size_t last = b.size() - kEndRecordSize;
    std::size_t first = last > kMaxCommentSize ? last - kMaxCommentSize : 0;
    // The decrement inside the test lets the unsigned index reach `first` even when that is 0. For
    // 100 bytes, the positions tried are 78 down to 0.
    for (std::size_t at = last + 1; at-- > first;) {
        if (U32(b, at) == kEndOfDirectory) return at;
    }
    return std::nullopt;
}

// Each table entry is the result of eight shift steps on one byte value, which lets Crc32 advance
// a byte at a time.
const std::array<std::uint32_t, 256>& CrcTable() {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

std::optional<ZipReader> NotOpened(std::string* error, const char* why) {
    Fail(error, why);
    return std::nullopt;
}

// Where an entry's local header and data lie in the archive; nothing when out of range.
std::optional<std::pair<std::uint64_t, std::uint64_t>> Span(const std::string& b,
                                                            const ZipEntry& entry) {
    // The sums are done in 64 bits so that a large offset cannot wrap around and pass the range
    // checks.
    const std::uint64_t at = entry.localHeaderOffset;
    if (at + kLocalHeaderSize > b.size() || U32(b, at) != kLocalHeader) return std::nullopt;
    // Name and extra lengths come from the local header, as they may differ from those in the
    // directory. Offset 0 with a 5-byte name, no extra field and 20 data bytes ends at 55.
    const std::uint64_t end = at + kLocalHeaderSize + U16(b, at + 26) + U16(b, at + 28) +
                              std::uint64_t(entry.compressedSize);
    if (end > b.size()) return std::nullopt;
    return std::make_pair(at, end);
}

// Each entry must have data of its own.
const char* CheckSpans(const std::string& b, const std::vector<ZipEntry>& entries) {
    std::vector<std::pair<std::uint64_t, std::uint64_t>> spans;
    std::uint64_t total = 0;
    for (const auto& entry : entries) {
        auto span = Span(b, entry);
        if (!span) return "broken local header";
        spans.push_back(*span);
        total += entry.uncompressedSize;
    }
    if (total > ZipReader::kMaxTotalSize) return "archive expands too far";
    // Once sorted by start, comparing neighbours is enough to find any overlap. (0, 55) and (55,
    // 90) pass, but (0, 55) and (40, 90) fail, as do two entries sharing one local header.
    std::sort(spans.begin(), spans.end());
    for (std::size_t i = 1; i < spans.size(); ++i)
        if (spans[i].first < spans[i - 1].second) return "overlapping entries";
    return nullptr;
}

}  // namespace

// Starts from all ones and inverts at the end, so empty input gives 0.
std::uint32_t Crc32(const void* data, std::size_t size) {
    const auto& table = CrcTable();
    auto* bytes = static_cast<const unsigned char*>(data);
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

bool ZipEntry::IsFolder() const {
    return !name.empty() && (name.back() == '/' || name.back() == '\\');
}

// The upper half of the external attributes is read as a Unix file mode only when the high byte of
// madeBy says Unix; other systems may store something else there.
bool ZipEntry::IsSymlink() const {
    constexpr std::uint16_t kMadeByUnix = 3;
    constexpr std::uint32_t kFileTypeMask = 0170000, kLinkType = 0120000;
    return (madeBy >> 8) == kMadeByUnix &&
           ((externalAttributes >> 16) & kFileTypeMask) == kLinkType;
}

std::optional<ZipReader> ZipReader::Open(std::string bytes, std::string* error) {
    auto end = FindEndRecord(bytes);
    if (!end) return NotOpened(error, "no end of central directory");
    std::uint16_t count = U16(bytes, *end + 10);
    std::uint32_t directorySize = U32(bytes, *end + 12);
    std::uint32_t at = U32(bytes, *end + 16);
    // Tested before the entry limit, so that a count of 0xFFFF is reported as zip64 and not as too
    // many entries.
    if (count == 0xFFFF || at == 0xFFFFFFFFu) return NotOpened(error, "zip64 archive");
    if (count > kMaxEntries) return NotOpened(error, "too many entries");
    // The directory has to end at or before the end record. Its size serves only this check; the
    // loop below goes by the count.
    if (static_cast<std::uint64_t>(at) + directorySize > *end) {
        return NotOpened(error, "central directory out of range");
    }

    ZipReader reader;
    std::size_t pos = at;
    for (std::uint16_t i = 0; i < count; ++i) {
        if (pos + kDirectoryHeaderSize > *end || U32(bytes, pos) != kDirectoryHeader) {
            return NotOpened(error, "broken central directory");
        }
        ZipEntry entry;
        entry.madeBy = U16(bytes, pos + 4);
        entry.flags = U16(bytes, pos + 8);
        entry.method = U16(bytes, pos + 10);
        entry.crc32 = U32(bytes, pos + 16);
        entry.compressedSize = U32(bytes, pos + 20);
        entry.uncompressedSize = U32(bytes, pos + 24);
        std::size_t nameLength = U16(bytes, pos + 28);
        std::size_t extraLength = U16(bytes, pos + 30);
        std::size_t commentLength = U16(bytes, pos + 32);
        entry.externalAttributes = U32(bytes, pos + 38);
        entry.localHeaderOffset = U32(bytes, pos + 42);
        // The three variable parts are added before the name is read, so the name lies within the
        // directory. A 5-byte name alone puts the next header 51 bytes on.
        std::size_t next = pos + kDirectoryHeaderSize + nameLength + extraLength + commentLength;
        if (next > *end) return NotOpened(error, "broken central directory");
        entry.name = bytes.substr(pos + kDirectoryHeaderSize, nameLength);
        reader.entries_.push_back(std::move(entry));
        pos = next;
    }
    if (const char* why = CheckSpans(bytes, reader.entries_)) return NotOpened(error, why);
    // Moved last because the checks above still read from `bytes`; the entries hold their own
    // copies of the names.
    reader.bytes_ = std::move(bytes);
    return reader;
}

std::optional<std::string> ZipReader::Read(const ZipEntry& entry, std::string* error) const {
    auto fail = [error](const char* why) {
        Fail(error, why);
        return std::nullopt;
    };
    if (entry.IsEncrypted()) return fail("encrypted entry");
    // Has to come before decompression, which allocates a buffer of the declared size.
    if (entry.uncompressedSize > kMaxEntrySize) return fail("entry too large");
    // The header is checked again because the caller supplies the entry, and it need not be one
    // that Open has checked.
    std::size_t at = entry.localHeaderOffset;
    if (at + kLocalHeaderSize > bytes_.size() || U32(bytes_, at) != kLocalHeader) {
        return fail("broken local header");
    }
    std::size_t dataAt = at + kLocalHeaderSize + U16(bytes_, at + 26) + U16(bytes_, at + 28);
    if (dataAt + entry.compressedSize > bytes_.size()) return fail("entry data out of range");
    std::string_view data(bytes_.data() + dataAt, entry.compressedSize);

    std::string content;
    if (entry.method == 0) {
        if (entry.compressedSize != entry.uncompressedSize) return fail("stored size mismatch");
        content.assign(data);
    } else if (entry.method == 8) {
        // Succeeds only when the output has exactly the declared size, so the total that Open
        // limited also holds for the real content.
        auto inflated = InflateRaw(data, entry.uncompressedSize);
        if (!inflated) return fail("broken deflate data");
        content.assign(inflated->begin(), inflated->end());
    } else {
        return fail("unsupported compression method");
    }
    if (Crc32(content.data(), content.size()) != entry.crc32) return fail("CRC mismatch");
    return content;
}

}  // namespace platform
