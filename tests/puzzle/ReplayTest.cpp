/*
 * Runs whole JSON scripts through Replay and checks the JSON lines it writes. Each drop gives one
 * line, refused ones included, and a last line sums up the game, so lines[i] belongs to drop i and
 * three drops give four lines. RunScript serves scripts that must be accepted; the last test also
 * calls Replay directly to see it return false.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "Replay.h"

namespace qx::sim {
namespace {

using nlohmann::json;

std::vector<json> RunScript(const std::string& script) {
    std::ostringstream out;
    std::string error;
    // This check does not stop the test, so after a refusal the caller's ASSERT_EQ on the line
    // count is what prevents indexing past the end.
    EXPECT_TRUE(Replay(json::parse(script), out, error)) << error;
    std::vector<json> lines;
    std::istringstream in(out.str());
    for (std::string text; std::getline(in, text);) lines.push_back(json::parse(text));
    return lines;
}

bool Has(const json& events, const char* name) {
    return std::find(events.begin(), events.end(), name) != events.end();
}

// A fragment to splice into a script's object. Cells are row * 8 + col: rows 0 and 1 lack only
// columns 6 and 7, and cell 63 keeps the board from emptying when both rows clear.
const char* kTwoRows =
    R"("map": "0:11,1:11,2:11,3:11,4:11,5:11,8:11,9:11,10:11,11:11,12:11,13:11,63:11")";

// Shape 11 is a two-by-two square. At (0, 5) it meets filled cell 5; at (0, 6) it fills 6, 7, 14
// and 15 and completes both rows. A row is reported as (row + 1) x 10, hence [10, 20], and a
// column as col + 1.
TEST(ReplayTest, RankingWorkedExampleAndARefusedDrop) {
    const auto lines =
        RunScript(std::string(R"({"type": 99, )") + kTwoRows + R"(, "goal": "0", "drops": [
        {"shape": 11, "row": 0, "col": 5},
        {"shape": 11, "row": 0, "col": 6, "color": 3},
        {"shape": 1, "row": 7, "col": 0}]})");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], json::parse(R"({"drop":0,"ok":false,"error":"cell (0, 5) is filled"})"));
    const json& drop = lines[1];
    EXPECT_EQ(drop["lines"], json::parse("[10, 20]"));
    EXPECT_EQ(drop["cleared"], 16);
    EXPECT_EQ(drop["points"], 48);
    EXPECT_EQ(drop["combo"], 0);
    EXPECT_EQ(drop["score"], 48);
    EXPECT_EQ(drop["goalCounter"], json::parse("[48]"));
    EXPECT_TRUE(Has(drop["events"], "onPlaceBlock") && Has(drop["events"], "onLineClear"));
    EXPECT_EQ(lines[2]["points"], 1);
    const json& final = lines[3];
    EXPECT_EQ(final["score"], 49);
    EXPECT_EQ(final["statistics"]["putCount"], 2);  // the refused drop counts for nothing
    EXPECT_EQ(final["statistics"]["lineClear_2"], 1);
    EXPECT_EQ(final["difficulty"], 2);  // 60 drops or fewer: the drop count
    EXPECT_EQ(final["scoreWeight"], 1.0);
    EXPECT_EQ(final["clear"], false);
}

// The goal text becomes {0, 0, 0, 1}, so index 3 is the only target, and the value 3 in cell 0
// feeds it once row 0 clears.
TEST(ReplayTest, TargetLevelClearsWhenTheIconArrives) {
    const auto lines = RunScript(R"({"type": 1, "map": "0:3,1:11,2:11,3:11,4:11,5:11,6:11",
        "goal": "0,0,1", "placePuzzleLevel": 7, "drops": [
        {"shape": 1, "row": 0, "col": 7},
        {"shape": 1, "row": 5, "col": 5}]})");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["goalCounter"], json::parse("[88, 0, 0, 1]"));  // 1 + 77 + 10: perfect
    EXPECT_EQ(lines[0]["perfect"], true);
    EXPECT_TRUE(Has(lines[0]["events"], "onFinish_scoreEffect_1"));
    EXPECT_TRUE(Has(lines[0]["events"], "onGameLevelClear"));
    EXPECT_EQ(lines[1]["error"], "the level is already cleared");
    EXPECT_EQ(lines[2]["clear"], true);
    EXPECT_EQ(lines[2]["progress"], 1.0);
}

TEST(ReplayTest, StageDifficultyWithFailCount) {
    // 16 of 100 points: truncate(min(0.16 / 0.3, 1) x 50) = 26 before the fail count.
    const auto lines =
        RunScript(R"({"type": 0, "goal": "100", "placePuzzleLevel": 7, "failCount": 3,
        "drops": [{"shape": 11, "row": 0, "col": 0}, {"shape": 11, "row": 0, "col": 2},
                  {"shape": 11, "row": 2, "col": 0}, {"shape": 11, "row": 2, "col": 2}]})");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_FLOAT_EQ(static_cast<float>(lines[4]["progress"].get<double>()), 0.16f);
    // The expected value is the one from progress alone, so a failCount of 3 leaves it unchanged
    // here.
    EXPECT_EQ(lines[4]["difficulty"], 26);
}

TEST(ReplayTest, TutorialBoards) {
    const auto lines = RunScript(R"({"type": -1, "drops": [
        {"shape": 11, "row": 3, "col": 3, "color": 1},
        {"shape": 11, "row": 3, "col": 3, "color": 3},
        {"shape": 11, "row": 3, "col": 3, "color": 5}]})");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["lines"], json::parse("[4, 5]"));
    EXPECT_TRUE(Has(lines[0]["events"], "onTutorialGameNextMap"));
    EXPECT_EQ(lines[1]["lines"], json::parse("[40, 50]"));
    EXPECT_EQ(lines[2]["lines"], json::parse("[40, 50, 4, 5]"));
    // Two rows and two columns hold 32 cells, but the four at their crossings count once: 32 - 4 =
    // 28.
    EXPECT_EQ(lines[2]["cleared"], 28);
    EXPECT_EQ(lines[2]["perfect"], false);
    EXPECT_TRUE(Has(lines[2]["events"], "onPerfect"));
    EXPECT_EQ(lines[3]["clear"], true);
}

TEST(ReplayTest, GameOverOnceTheNextSetCannotFit) {
    // Two empty cells in every row and column, so single cells clear nothing.
    std::string map;
    // Row 0 lacks columns 0 and 1, row 7 lacks 7 and 0. A drop at (r, r) therefore still leaves
    // one gap in its row and one in its column.
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            if (c != r && c != (r + 1) % 8) map += std::to_string(r * 8 + c) + ":11,";
    const auto lines = RunScript(R"({"type": 99, "map": ")" + map + R"(", "drops": [
        {"shape": 1, "row": 0, "col": 0}, {"shape": 1, "row": 1, "col": 1},
        {"shape": 1, "row": 2, "col": 2}, {"shape": 10, "row": 3, "col": 3}]})");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_FALSE(Has(lines[1]["events"], "onGameLevelFail"));
    EXPECT_TRUE(Has(lines[2]["events"], "onGameLevelFail"));
    EXPECT_EQ(lines[3]["error"], "the game is over");
    EXPECT_EQ(lines[4]["gameOverIfNoPieceFits"], true);
}

TEST(ReplayTest, UnusableScriptsAreRefused) {
    for (const char* script :
         {R"([1, 2])", R"({"type": 5})", R"({"type": 0, "map": 3})", R"({"drops": {}})"}) {
        std::ostringstream out;
        std::string error;
        EXPECT_FALSE(Replay(json::parse(script), out, error)) << script;
        EXPECT_FALSE(error.empty());
    }
    // A bad drop, unlike a bad script, does not make Replay fail: it gets its own error line and
    // the next drop is still read.
    const auto lines = RunScript(
        R"({"drops": [{"shape": 3, "row": 0}, {"shape": 3, "row": 0, "col": 0, "color": 9}]})");
    EXPECT_EQ(lines[0]["error"], "a drop needs shape, row and col");
    EXPECT_EQ(lines[1]["error"], "color must be 1..7");
}

}  // namespace
}  // namespace qx::sim
