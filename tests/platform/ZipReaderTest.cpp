#include <gtest/gtest.h>

#include "TestFiles.h"
#include "platform/Image.h"
#include "platform/ZipReader.h"

using platform::ZipReader;
using qx::testing::MakeZip;

namespace {

TEST(ZipReader, ReadsStoredAndDeflatedEntries) {
    std::string big(5000, 'a');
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
    auto entry = archive->entries()[0];
    entry.uncompressedSize = ZipReader::kMaxEntrySize + 1;
    EXPECT_FALSE(archive->Read(entry, &error));
    EXPECT_EQ(error, "entry too large");
    entry = archive->entries()[0];
    entry.localHeaderOffset = 9999;
    EXPECT_FALSE(archive->Read(entry, &error));
    entry = archive->entries()[0];
    entry.flags = 1;
    EXPECT_FALSE(archive->Read(entry, &error));
    EXPECT_EQ(error, "encrypted entry");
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
    EXPECT_FALSE(platform::DecodePng(""));
}

}  // namespace
