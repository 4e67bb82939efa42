#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Commands.h"
#include "core/Log.h"
#include "layout/Resources.h"
#include "puzzle/generator/BlockMeasures.h"
#include "puzzle/generator/GeneratorQueries.h"
#include "puzzle/generator/WorkingGrid.h"

namespace qx::sim {
namespace {

using nlohmann::json;

struct Outcome {
    int status = -1;
    std::string out, err;
};

Outcome RunSim(const std::vector<std::string>& args) {
    std::istringstream in;
    std::ostringstream out, err;
    Outcome o;
    o.status = RunCommand(args, in, out, err);
    o.out = out.str();
    o.err = err.str();
    return o;
}

std::vector<json> Lines(const std::string& text) {
    std::vector<json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    return lines;
}

// Row 0 filled but for its last cell; the rest empty.
const std::string kRowGap = "11111110" + std::string(56, '0');
// Every cell filled but (3,3) and (3,4).
const std::string kDominoHole = std::string(27, '1') + "00" + std::string(35, '1');

TEST(SimCommandsTest, ScoreAndSearchAnswers) {
    // The single cell in the gap: down an empty cell (-1), left a filled one
    // (1.01); the line check counts row 0 and nothing else.
    const float gapScore = -1.0f + 1.01f;
    // The domino in the hole: each cell has three filled sides.
    float sides = 1.01f;
    sides += 1.01f;
    sides += 1.01f;
    float holeScore = 0;
    holeScore += sides;
    holeScore += sides;
    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
    const Case cases[] = {
        {{"score", "--board", kRowGap, "--shape", "1", "--row", "0", "--col", "7"},
         R"({"calcScore":)" + FormatFloat(gapScore) + R"(,"checkPlanes":1,"checkLine":0.5})"},
        // Options in any order; an anchor off the board: -10, and no line.
        {{"score", "--col", "-3", "--row", "0", "--shape", "1", "--board", kRowGap},
         R"({"calcScore":-10,"checkPlanes":-10,"checkLine":0})"},
        {{"search", "--board", kDominoHole},
         R"({"id":2,"row":3,"col":3,"score":)" + FormatFloat(holeScore) + "}"},
        {{"search", "--board", std::string(64, '1')}, R"({"id":null})"},
    };
    for (const Case& c : cases) {
        const Outcome o = RunSim(c.args);
        EXPECT_EQ(o.status, 0) << c.args[0] << o.err;
        EXPECT_EQ(o.out, c.out + "\n");
    }
}

TEST(SimCommandsTest, RefusesBadCommandLines) {
    const std::string board(64, '0');
    struct Case {
        std::vector<std::string> args;
        const char* complaint;  // empty: the usage text
    };
    const Case cases[] = {
        {{}, ""},
        {{"dance"}, ""},
        {{"search"}, "--board is missing"},
        {{"search", "--board", board.substr(1)}, "--board must be 64 digits 0..3"},
        {{"search", "--board", board.substr(1) + "4"}, "--board must be 64 digits 0..3"},
        {{"search", "--board", board, "--board", board}, "--board is given twice"},
        {{"search", "--board"}, "--board needs a value"},
        {{"search", "--board", board, "--shape", "2"}, "unknown option --shape"},
        {{"score", "--board", board, "--shape", "73", "--row", "0", "--col", "0"},
         "--shape must be 1..72"},
        {{"score", "--board", board, "--shape", "2x", "--row", "0", "--col", "0"},
         "--shape must be 1..72"},
        {{"score", "--board", board, "--shape", "2", "--row", "0"}, "--col is missing"},
        {{"score", "--board", board, "--shape", "2", "--row", "2147483647", "--col", "0"},
         "--row and --col must be integers from -1000 to 1000"},
        {{"play", "--games", "0", "--seed", "1"}, "--games must be 1..10000000"},
        {{"play", "--games", "1"}, "--seed is missing"},
        {{"play", "--games", "1", "--seed", "-1"}, "--seed must be an unsigned 64-bit integer"},
        {{"play", "--games", "1", "--seed", "1", "--difficulty", "101"},
         "--difficulty must be 0..100"},
        {{"replay", "a.json", "b.json"}, "replay takes one script"},
        {{"boards", "--games", "1", "--seed", "1", "--every", "0"}, "--every must be 1..1000000"},
        {{"boards", "--seed", "1"}, "--games is missing"},
    };
    for (const Case& c : cases) {
        const Outcome o = RunSim(c.args);
        const std::string what = c.args.empty() ? "(none)" : c.args.back();
        EXPECT_EQ(o.status, 2) << what;
        EXPECT_EQ(o.out, "") << what;
        if (*c.complaint)
            EXPECT_EQ(o.err, std::string("qx-sim: ") + c.complaint + "\n") << what;
        else
            EXPECT_EQ(o.err.rfind("usage: qx-sim", 0), 0u) << o.err;
    }
}

// The game lines of a play run, without the summary.
std::vector<json> Games(const std::vector<json>& lines) {
    return std::vector<json>(lines.begin(), lines.end() - 1);
}

TEST(SimCommandsTest, PlayIsRepeatableBySeedAndSummarisesItsGames) {
    const Outcome three = RunSim({"play", "--games", "3", "--seed", "42"});
    ASSERT_EQ(three.status, 0) << three.err;
    const std::vector<json> lines = Lines(three.out);
    ASSERT_EQ(lines.size(), 4u);
    double meanScore = 0;
    for (int i = 0; i < 3; ++i) {
        const json& game = lines[i];
        EXPECT_EQ(game["game"], i);
        EXPECT_EQ(game["end"], "gameOver");
        EXPECT_GT(game["drops"].get<int>(), 3);
        // Every drop scores at least one point per cell.
        EXPECT_GE(game["score"].get<int>(), game["drops"].get<int>());
        meanScore += game["score"].get<double>() / 3;
    }
    const json& summary = lines.back();
    EXPECT_EQ(summary["games"], 3);
    EXPECT_DOUBLE_EQ(summary["meanScore"].get<double>(), meanScore);
    EXPECT_GT(summary["gamesPerSecond"].get<double>(), 0);

    // The same seed repeats the games; a shorter run repeats the start.
    EXPECT_EQ(Games(Lines(RunSim({"play", "--seed", "42", "--games", "3"}).out)), Games(lines));
    const std::vector<json> two =
        Games(Lines(RunSim({"play", "--games", "2", "--seed", "42"}).out));
    EXPECT_EQ(two, std::vector<json>(lines.begin(), lines.begin() + 2));
    EXPECT_NE(Games(Lines(RunSim({"play", "--games", "3", "--seed", "43"}).out)), Games(lines));
}

TEST(SimCommandsTest, FixedDifficultyAndDropLimit) {
    // At difficulty 0 nearly every piece is the search's best fit: the bot
    // outlives the limit. At 100 every piece is drawn at random.
    const auto easy = Lines(
        RunSim({"play", "--games", "2", "--seed", "7", "--difficulty", "0", "--max-drops", "150"})
            .out);
    ASSERT_EQ(easy.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(easy[i]["end"], "dropLimit");
        EXPECT_EQ(easy[i]["drops"], 150);
    }
    const auto hard =
        Lines(RunSim({"play", "--games", "2", "--seed", "7", "--difficulty", "100"}).out);
    ASSERT_EQ(hard.size(), 3u);
    EXPECT_NE(Games(hard), Games(Lines(RunSim({"play", "--games", "2", "--seed", "7"}).out)));
}

// The warnings logged while `args` run, with the resources read from `root`.
std::vector<std::string> WarningsOfRun(const std::string& root, const std::vector<std::string>& args,
                                       std::string& out) {
    std::vector<std::string> warnings;
    engine::Resources::SetRoot(root);
    const engine::Log::Sink previous =
        engine::Log::SetSink([&warnings](engine::LogLevel level, std::string_view message) {
            if (level != engine::LogLevel::Info) warnings.emplace_back(message);
        });
    out = RunSim(args).out;
    engine::Log::SetSink(previous);
    engine::Resources::ResetForTest();
    return warnings;
}

// From the checkout (where the piece templates are found) or from anywhere
// else (where they are not), the games are the same and nothing is logged.
TEST(SimCommandsTest, PlayNeedsNoResources) {
    const std::vector<std::string> play = {"play", "--games", "2", "--seed", "9"};
    std::string withAssets, without;
    EXPECT_EQ(WarningsOfRun(QX_ASSETS_DIR "/resources", play, withAssets), std::vector<std::string>{});
    EXPECT_EQ(WarningsOfRun("no-such-folder", play, without), std::vector<std::string>{});
    EXPECT_EQ(Games(Lines(withAssets)), Games(Lines(without)));
}

// The lines of `boards` grouped by set: a set starts with a board holding no
// chosen cell (2), as the game hands it over.
std::vector<std::vector<std::string>> Sets(const std::string& text) {
    std::vector<std::vector<std::string>> sets;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        EXPECT_TRUE(ParseWorkingGrid(line).has_value()) << line;
        if (sets.empty() || line.find('2') == std::string::npos) sets.emplace_back();
        sets.back().push_back(line);
    }
    return sets;
}

TEST(SimCommandsTest, BoardsAreTheGridsSearchedInBotGames) {
    const auto all = Sets(RunSim({"boards", "--games", "2", "--seed", "5"}).out);
    ASSERT_GT(all.size(), 20u);
    for (const auto& set : all) {
        ASSERT_LE(set.size(), 3u);
        // Each board of a set is the one before with the search's winner written in.
        for (size_t i = 1; i < set.size(); ++i) {
            WorkingGrid grid = *ParseWorkingGrid(set[i - 1]);
            const auto winner = SearchWinner(grid);
            ASSERT_TRUE(winner.has_value()) << set[i - 1];
            PlaceBlockOnVirtualMap(grid, winner->id, winner->location[0], winner->location[1]);
            EXPECT_EQ(FormatWorkingGrid(grid), set[i]);
        }
    }
    const auto everyThird = Sets(RunSim({"boards", "--games", "2", "--seed", "5", "--every", "3"}).out);
    ASSERT_EQ(everyThird.size(), (all.size() + 2) / 3);
    for (size_t i = 0; i < everyThird.size(); ++i) EXPECT_EQ(everyThird[i], all[3 * i]);
}

// The committed boards of the benchmark and the differential test are what
// the command makes (a shorter run writes the start of a longer one).
TEST(SimCommandsTest, CommittedBotBoardsAreReproduced) {
    const std::string made = RunSim({"boards", "--games", "10", "--seed", "1", "--every", "25"}).out;
    std::ifstream file(QX_BOT_BOARDS);
    std::string committed((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_GT(made.size(), 1000u);
    EXPECT_EQ(committed.substr(0, made.size()), made);
}

}  // namespace
}  // namespace qx::sim
