/*
 * Checks how boards, goals and pictures from the pack are turned into the text the client reads,
 * and how the files of the pack are recognised. Valid input is compared with the exact text.
 * Boards, goals and pictures that break a rule must throw std::invalid_argument, while the zip
 * reader reports damage through an empty optional.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "content/FileCheck.h"
#include "content/LevelText.h"
#include "content/PictureLayout.h"

namespace qxs::content {
namespace {

// Fills up to eight rows with empty ones, so a test writes just the rows it cares about. Row width
// is left as given, which the short row case needs.
std::vector<std::string> Board(std::vector<std::string> rows) {
    rows.resize(8, "........");
    return rows;
}

TEST(LevelText, MapGivesIndexValuePairs) {
    // The index is row * 8 + column and empty cells are left out. The g in row 1, column 1 is
    // index 9, and its value is 17 because letters count up from a = 11.
    EXPECT_EQ(MapText(Board({"a......1", ".g......"}), 1), "0:11,7:1,9:17");
    EXPECT_EQ(MapText(Board({}), 0), "");
}

TEST(LevelText, RefusesBoardsThatCannotBePlayed) {
    const std::vector<std::pair<std::vector<std::string>, int>> cases = {
        {Board({"aaaaaaaa"}), 0},  // full row
        {{"a.......", "a.......", "a.......", "a.......", "a.......", "a.......", "a.......",
          "a......."},
         0},                       // full column
        {Board({"...1...."}), 0},  // a target on a score board
        {Board({"...x...."}), 1},  // unknown cell
        {Board({"..."}), 1},       // short row
        {{"........"}, 1},         // too few rows
    };
    for (const auto& [rows, type] : cases) EXPECT_THROW(MapText(rows, type), std::invalid_argument);
}

TEST(LevelText, GoalFollowsThePuzzleType) {
    // Type 0 takes one score above zero, type 1 six counts and type 2 five.
    EXPECT_EQ(GoalText(0, {300}), "300");
    EXPECT_EQ(GoalText(1, {5, 0, 3, 0, 0, 0}), "5,0,3,0,0,0");
    EXPECT_EQ(GoalText(2, {0, 0, 1, 1, 0}), "0,0,1,1,0");
    EXPECT_THROW(GoalText(1, {5, 0, 3}), std::invalid_argument);
    EXPECT_THROW(GoalText(0, {0}), std::invalid_argument);
    EXPECT_THROW(GoalText(2, {0, 0, -1, 0, 0}), std::invalid_argument);
    EXPECT_THROW(GoalText(3, {1}), std::invalid_argument);
}

TEST(PictureLayout, NumbersBlocksInReadingOrderPerColour) {
    // Each entry is position-number, grouped by colour. The r in the second row is at 11 + 2 = 13
    // and is the fourth block, hence 13-4.
    Picture picture = BuildPicture({{'r', "#FF0000"}, {'b', "#0000ff"}}, {".rb", "b.r"});
    // Positions count 11 cells per row; colours are decimal 0xRRGGBB.
    EXPECT_EQ(picture.layout, "16711680:1-1,13-4/255:2-2,11-3");
    EXPECT_EQ(picture.blocks, 4);
    EXPECT_THROW(BuildPicture({{'r', "#FF0000"}}, {"rq"}), std::invalid_argument);
    // Twelve cells don't fit in a row of eleven.
    EXPECT_THROW(BuildPicture({{'r', "#FF0000"}}, {std::string(12, 'r')}), std::invalid_argument);
    EXPECT_THROW(BuildPicture({{'r', "red"}}, {"r"}), std::invalid_argument);
}

TEST(FileCheck, ReadsTheSkinArchivesOfThePack) {
    std::ifstream in(std::string(QX_CONTENT_DIR) + "/files/10001.zip", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    auto names = ZipEntryNames(bytes.str());
    ASSERT_TRUE(names.has_value());
    for (const auto& required : RequiredSkinEntries())
        EXPECT_NE(std::find(names->begin(), names->end(), required), names->end()) << required;
    // The directory of a zip archive is at its end, so half a file has to be refused.
    EXPECT_FALSE(ZipEntryNames(bytes.str().substr(0, bytes.str().size() / 2)).has_value());
    EXPECT_FALSE(IsPng(bytes.str()));
}

}  // namespace
}  // namespace qxs::content
