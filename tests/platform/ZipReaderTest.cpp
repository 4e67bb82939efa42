/*
 * Builds small ZIP and PNG files in memory and checks what the decoders return for them. The ZIP
 * tests open an archive, then read entries by handing back the records from its entry list, so a
 * changed copy of a record stands in for a lying directory. Others patch the archive bytes before
 * opening, to show which refusals come from Open and which from Read.
 */
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "platform/Image.h"
#include "platform/ZipReader.h"

using platform::ZipReader;
using qx::testing::MakeZip;

namespace {

TEST(ZipReader, ReadsStoredAndDeflatedEntries) {
    std::string big(5000, 'a');
    // Every seventh byte differs, so a lost or shifted stretch of the inflated data would show in
    // the comparison.
    for (std::size_t i = 0; i < big.size(); i += 7) big[i] = static_cast<char>('a' + i % 26);
    auto archive =
        ZipReader::Open(MakeZip({{"dir/", ""}, {"dir/big.txt", big, true}, {"s", "st", false}}));
    ASSERT_TRUE(archive);
    ASSERT_EQ(archive->entries().size(), 3u);
    EXPECT_TRUE(archive->entries()[0].IsFolder());
    EXPECT_EQ(archive->Read(archive->entries()[1]), big);
    EXPECT_EQ(archive->Read(archive->entries()[2]), "st");
}

TEST(ZipReader, BrokenArchivesAreRefusedWithAReason) {
    std::string zip = MakeZip({{"a.txt", "alpha", false}});
    std::string error;
    EXPECT_FALSE(ZipReader::Open("", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(ZipReader::Open(zip.substr(0, zip.size() - 5), &error));  // end record cut

    // The directory claims an entry far larger than the archive allows.
    auto archive = ZipReader::Open(zip);
    ASSERT_TRUE(archive);
    // A copy: the archive keeps its own record, so each check below starts again from an unaltered
    // one.
    auto entry = archive->entries()[0];
    entry.uncompressedSize = ZipReader::kMaxEntrySize + 1;
    EXPECT_FALSE(archive->Read(entry, &error));
    EXPECT_EQ(error, "entry too large");
    entry = archive->entries()[0];
    entry.localHeaderOffset = 9999;
    EXPECT_FALSE(archive->Read(entry, &error));
    entry = archive->entries()[0];
    // Bit 0 of the ZIP flags marks an encrypted entry.
    entry.flags = 1;
    EXPECT_FALSE(archive->Read(entry, &error));
    EXPECT_EQ(error, "encrypted entry");
}

// The archive with its one central directory record repeated: every copy points at the
// same local header and data, as in an archive that expands a few kilobytes to gigabytes.
std::string WithRepeatedEntry(const std::string& zip, int copies) {
    // The end record is 22 bytes when it has no comment, so the archive passed in must not carry
    // one.
    const std::size_t end = zip.size() - 22;
    auto u16 = [&](std::size_t at) {
        // The unsigned casts keep bytes from 0x80 up from being sign-extended into the high bits.
        return static_cast<std::size_t>(static_cast<unsigned char>(zip[at]) |
                                        static_cast<unsigned char>(zip[at + 1]) << 8);
    };
    const std::size_t size = u16(end + 12) | u16(end + 14) << 16;
    const std::size_t at = u16(end + 16) | u16(end + 18) << 16;
    std::string directory;
    for (int i = 0; i < copies; ++i) directory += zip.substr(at, size);
    std::string record = zip.substr(end);
    auto put16 = [&](std::size_t offset, std::size_t value) {
        record[offset] = static_cast<char>(value & 0xFF);
        record[offset + 1] = static_cast<char>((value >> 8) & 0xFF);
    };
    // Offsets 8 and 10 hold the entry count for this disk and in total. They are 16-bit, so copies
    // must stay below 65536.
    put16(8, static_cast<std::size_t>(copies));
    put16(10, static_cast<std::size_t>(copies));
    // The directory size is written as two halves. Its offset stays valid because the copies start
    // where the single record did.
    put16(12, directory.size() & 0xFFFF);
    put16(14, directory.size() >> 16);
    return zip.substr(0, at) + directory + record;
}

TEST(ZipReader, ArchivesThatExpandFarBeyondTheirSizeAreRefused) {
    const std::string one = MakeZip({{"skin/a.png", std::string(60000, 'x'), true}});
    // One copy must still open, which shows that the refusals below come from the repetition and
    // not from the rebuilding.
    ASSERT_TRUE(ZipReader::Open(WithRepeatedEntry(one, 1)));
    struct Case {
        const char* what;
        std::string zip;
        const char* error;
    };
    // The second archive also shares data between entries, yet must report its count, so the count
    // is checked first.
    const Case cases[] = {
        {"two entries sharing one entry's data", WithRepeatedEntry(one, 2),
         "overlapping entries"},
        {"more entries than any skin has", WithRepeatedEntry(one, ZipReader::kMaxEntries + 1),
         "too many entries"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ZipReader::Open(c.zip, &error)) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
    }
    // Entries of their own may not together claim more than the bound either: five
    // entries each declaring 60 MiB.
    std::vector<qx::testing::ZipItem> items;
    for (int i = 0; i < 5; ++i) items.push_back({"f" + std::to_string(i), "small", false});
    std::string zip = MakeZip(items);
    for (std::size_t at = zip.find("PK\x01\x02"); at != std::string::npos;
         at = zip.find("PK\x01\x02", at + 1)) {
        const std::uint32_t declared = 60u << 20;
        // The uncompressed size is at offset 24 of a directory record, low byte first: 60 MiB is
        // 0x03C00000, written 00 00 C0 03.
        for (int b = 0; b < 4; ++b) zip[at + 24 + b] = static_cast<char>((declared >> (8 * b)) & 0xFF);
    }
    std::string error;
    EXPECT_FALSE(ZipReader::Open(zip, &error));
    EXPECT_EQ(error, "archive expands too far");
}

TEST(ZipReader, LinkEntriesAreRecognised) {
    auto archive = ZipReader::Open(MakeZip({{"l", "/etc/passwd", false, true}, {"f", "x", false}}));
    ASSERT_TRUE(archive);
    EXPECT_TRUE(archive->entries()[0].IsSymlink());
    EXPECT_FALSE(archive->entries()[1].IsSymlink());
}

TEST(PngDecoder, DecodesToRgbaOrNothing) {
    auto image = platform::DecodePng(qx::testing::MakePng(3, 2, 0x11223344));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 3);
    EXPECT_EQ(image->height, 2);
    ASSERT_EQ(image->rgba.size(), 24u);
    EXPECT_EQ(image->rgba[0], 0x11);
    EXPECT_EQ(image->rgba[3], 0x44);
    EXPECT_FALSE(platform::DecodePng("\x89PNG\r\n\x1a\n broken"));
    // An empty data chunk ahead of the data (found by the PNG fuzzer).
    std::string emptyData = qx::testing::MakePng(3, 2);
    // The chunk length precedes the type, hence the 4 bytes back. The explicit 12 keeps the zero
    // bytes, at which a plain C string would end.
    emptyData.insert(emptyData.find("IDAT") - 4, std::string("\0\0\0\0IDAT\0\0\0\0", 12));
    EXPECT_FALSE(platform::DecodePng(emptyData));
    EXPECT_FALSE(platform::DecodePng(""));
}

}  // namespace
