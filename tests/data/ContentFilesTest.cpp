/*
 * Checks how zip archives are unpacked into the image folder and how a skin is read from there.
 * The archive tests write a built zip to the fake file system, extract it and look at the files
 * that result. The skin tests lay out a folder of pictures and a colour text, and
 * CheckSkinIntegrity then fills three picture maps and a colour set. What is already loaded or
 * written when a step fails is part of the expected result.
 */
#include <gtest/gtest.h>

#include "DataTestFixture.h"
#include "TestFiles.h"
#include "data/GameDataManager.h"
#include "data/ZipUtility.h"

using namespace qx;
using qx::testing::DataTest;
using qx::testing::MakePng;
using qx::testing::MakeZip;
using qx::testing::ZipItem;

namespace {

class ArchiveTest : public DataTest {
  protected:
    // Takes the bare name that ZipToImage also takes: "pack" stands for /data/Zips/pack.zip and
    // unpacks to /data/Images/pack/.
    void PutZip(const std::string& name, const std::vector<ZipItem>& items) {
        fakes.files->WriteFile("/data/Zips/" + name + ".zip", MakeZip(items));
    }
    // Empty when there is no such file, so a false result means absent, while a file without
    // content still counts as true.
    std::optional<std::string> Read(const std::string& path) { return fakes.files->ReadFile(path); }
};

TEST_F(ArchiveTest, UnpacksFoldersAndFilesUnderImages) {
    // Already there before unpacking, to show that an entry of the same name overwrites it.
    fakes.files->WriteFile("/data/Images/pack/old.txt", "old");
    PutZip("pack", {{"sub/", ""},
                    {"sub/a.txt", "alpha", true},
                    {"b.txt", "bravo", false},
                    {"old.txt", "replaced", true},
                    {"win\\c.txt", "charlie", true}});
    ZipUtility::ZipToImage("pack");
    EXPECT_TRUE(fakes.files->IsDirectory("/data/Images/pack/sub"));
    EXPECT_EQ(Read("/data/Images/pack/sub/a.txt"), "alpha");
    EXPECT_EQ(Read("/data/Images/pack/b.txt"), "bravo");
    EXPECT_EQ(Read("/data/Images/pack/old.txt"), "replaced");
    EXPECT_EQ(Read("/data/Images/pack/win/c.txt"), "charlie");
}

// What counts is where a path ends up, not whether it contains "..": a/../inside.txt resolves to a
// file in the folder and is kept, a/../../escape2.txt resolves to one level above and is dropped.
TEST_F(ArchiveTest, EntriesLeadingOutOfTheFolderOrThroughLinksAreNotWritten) {
    // The entry linked/through.txt has a plain name, but this link in the target folder would
    // carry the write elsewhere.
    fakes.files->AddSymlink("/data/Images/pack/linked");
    PutZip("pack", {{"../escape.txt", "x"},
                    {"a/../../escape2.txt", "x"},
                    {"/abs.txt", "x"},
                    {"\\abs2.txt", "x"},
                    {"C:/drive.txt", "x"},
                    {"link", "/etc/passwd", false, true},
                    {"linked/through.txt", "x"},
                    {"a/../inside.txt", "kept"}});
    // Skipped entries are not a failure, so the result is still true.
    EXPECT_TRUE(ZipUtility::ExtractZipFile("/data/Zips/pack.zip", "/data/Images/pack/"));
    std::vector<std::string> written;
    // Scans the whole fake file system instead of the target folder, so a file written anywhere
    // else shows up too. Only the archive itself is left out, by its path prefix.
    for (const auto& [path, content] : fakes.files->files()) {
        if (path.rfind("/data/Zips/", 0) != 0) written.push_back(path);
    }
    EXPECT_EQ(written, (std::vector<std::string>{"/data/Images/pack/inside.txt"}));
}

// Entries are written in archive order and there is no rollback: the first file stays, the damaged
// one does not appear.
TEST_F(ArchiveTest, FailureStopsAndKeepsWhatWasWritten) {
    std::string zip = MakeZip({{"first.txt", "one", false}, {"second.txt", "two", false}});
    // The text can be found in the raw bytes because the entry is stored uncompressed.
    zip[zip.find("two")] = 'T';  // the CRC no longer matches
    fakes.files->WriteFile("/data/Zips/bad.zip", zip);
    EXPECT_FALSE(ZipUtility::ExtractZipFile("/data/Zips/bad.zip", "/data/Images/bad"));
    EXPECT_EQ(Read("/data/Images/bad/first.txt"), "one");
    EXPECT_FALSE(Read("/data/Images/bad/second.txt"));

    fakes.files->WriteFile("/data/Zips/junk.zip", "not an archive");
    EXPECT_FALSE(ZipUtility::ExtractZipFile("/data/Zips/junk.zip", "/data/Images/junk"));
    EXPECT_FALSE(ZipUtility::ExtractZipFile("/data/Zips/missing.zip", "/data/Images/m"));
}

class SkinTest : public DataTest {
  protected:
    static std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

    // A complete skin folder, optionally without one file.
    void WriteSkin(int downloadNo, const std::string& leaveOut = "") {
        std::string folder = "/data/Images/" + std::to_string(downloadNo) + "/";
        fakes.files->CreateDirectories(folder);
        // Compares the full file name, so leaveOut must be spelled exactly, as in
        // "TargetInner_04.png".
        auto put = [&](const std::string& name, const std::string& bytes) {
            if (name != leaveOut) fakes.files->WriteFile(folder + name, bytes);
        };
        // Blocks are numbered 00 to 14 but targets 01 to 06, and these numbers become the map
        // keys.
        for (int i = 0; i < 15; ++i) put("BlockColor_" + Two(i) + ".png", MakePng(4, 4));
        put("Board.png", MakePng(8, 6));
        for (int i = 1; i <= 6; ++i) put("TargetInner_" + Two(i) + ".png", MakePng(2, 2));
        std::string line = "#FF000080,#00FF00FF,#0000FFFF,#FFFFFFFF,#000000FF,#112233FF,#445566FF";
        // Four lines, one for each colour array. One ends in "\r\n" and the last has no line end,
        // so both forms must be read.
        put("ComboColor.txt", line + "\n" + line + "\r\n" + line + "\n" + line);
    }

    std::map<int, PictureRef> blocks, board, targets;
    ComboColorSet colors;
};

TEST_F(SkinTest, CompleteSkinLoadsPicturesAndComboColours) {
    WriteSkin(10004);
    ASSERT_TRUE(GameDataManager::CheckSkinIntegrity(10004, blocks, board, targets, colors));
    EXPECT_EQ(blocks.size(), 15u);
    // The scale comes from the kind of picture, 50 for blocks and 100 for the board, not from its
    // size.
    EXPECT_EQ(blocks[14]->pixelsPerUnit, 50);
    EXPECT_EQ(board[0]->width(), 8);
    EXPECT_EQ(board[0]->height(), 6);
    EXPECT_EQ(board[0]->pixelsPerUnit, 100);
    EXPECT_EQ(targets.size(), 6u);
    EXPECT_EQ(targets.begin()->first, 1);

    for (const auto* arr : {&colors.textColor, &colors.countColor, &colors.countOutlineColor,
                            &colors.lineClearColor}) {
        // The seven colours of a line fill slots 1 to 7; slot 0 stays empty.
        EXPECT_FALSE((*arr)[0]);
        ASSERT_TRUE((*arr)[7]);
    }
    // The digits are RGBA: in #FF000080 the red FF gives 1 and the alpha 80 is 128, so 128/255.
    EXPECT_EQ(*colors.textColor[1], (engine::Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(*colors.countColor[7],
              (engine::Color{0x44 / 255.0f, 0x55 / 255.0f, 0x66 / 255.0f, 1}));
}

// Loading stops at the first gap. Targets 05 and 06 exist, yet only 01 to 03 are in the map.
TEST_F(SkinTest, MissingPieceFailsTheCheck) {
    WriteSkin(10005, "TargetInner_04.png");
    EXPECT_FALSE(GameDataManager::CheckSkinIntegrity(10005, blocks, board, targets, colors));
    EXPECT_EQ(blocks.size(), 15u);  // what was loaded before the gap stays
    EXPECT_EQ(targets.size(), 3u);

    WriteSkin(10006, "ComboColor.txt");
    EXPECT_FALSE(GameDataManager::CheckSkinIntegrity(10006, blocks, board, targets, colors));
    // This folder does not exist, and the maps still lose the pictures of the call before.
    EXPECT_FALSE(GameDataManager::CheckSkinIntegrity(10099, blocks, board, targets, colors));
    EXPECT_TRUE(blocks.empty());
}

// The bytes decide, not the file extension; an absent file gives the same empty result.
TEST_F(SkinTest, NotAPngIsNoPicture) {
    fakes.files->WriteFile("/data/Images/x.png", "GIF89a....");
    EXPECT_FALSE(GameDataManager::LoadSpriteFromFile("/data/Images/x.png"));
    EXPECT_FALSE(GameDataManager::LoadSpriteFromFile("/data/Images/none.png"));
}

// A bad colour leaves its slot empty but keeps its position, so #00000000 lands in slot 2. Six
// digits mean full alpha, and missing lines leave their arrays empty.
TEST_F(SkinTest, ComboColourLinesWithBadOrMissingColours) {
    ComboColorArray a, b, c, d;
    a[0] = engine::Color{};
    GameDataManager::SetComboColor("#zz000000,#00000000\n#FFFFFF", a, b, c, d);
    EXPECT_FALSE(a[0]);  // reset
    EXPECT_FALSE(a[1]);
    EXPECT_EQ(*a[2], (engine::Color{0, 0, 0, 0}));
    EXPECT_EQ(*b[1], (engine::Color{1, 1, 1, 1}));
    EXPECT_FALSE(c[1]);
    EXPECT_FALSE(d[1]);
}

TEST_F(SkinTest, DownloadNeedsMoreFreeSpaceThanItsSize) {
    fakes.device->freeDiskMiB = 10;
    // Free space must exceed the size: 10 MiB free is not enough for exactly 10 MiB. One byte over
    // 9 MiB passes, so sizes are not rounded up to the next MiB.
    EXPECT_TRUE(GameDataManager::IsDownloadAvailable(9 * 1024 * 1024 + 1));
    EXPECT_FALSE(GameDataManager::IsDownloadAvailable(10 * 1024 * 1024));
    // A file without content is treated like a missing picture.
    fakes.files->WriteFile("/data/empty.png", "");
    fakes.files->WriteFile("/data/full.png", "x");
    EXPECT_FALSE(GameDataManager::IsImageInLocal("/data/empty.png"));
    EXPECT_TRUE(GameDataManager::IsImageInLocal("/data/full.png"));
    EXPECT_FALSE(GameDataManager::IsImageInLocal("/data/none.png"));
}

}  // namespace
