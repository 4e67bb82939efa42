// Games verified by replay: the client's recorded logs, played again on the
// rules core, are accepted with their exact scores; forged logs are refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "RecordedGame.h"
#include "RulesPlay.h"
#include "puzzle/BlockShapes.h"
#include "puzzle/rules/GameReplay.h"
#include "puzzle/rules/RulesGame.h"

namespace qx {
namespace {

using Kind = GameLogEntry::Kind;

// A log is refused while its game is still running, so the honest games below must reach their end
// within this many drops. The bound also cuts off a game that would go on longer.
constexpr int kMaxDrops = 1500;

struct LevelCase {
    const char* name;
    LevelDef level;
    int seeds;
};

// Map entries are cell:code, the cell being row * 8 + column, so 63:14 is the bottom right corner.
// The target level asks for three targets of kind 1 while its map holds two, so the map alone
// cannot satisfy it.
std::vector<LevelCase> Levels() {
    return {
        {"ranking", LevelDef::Ranking(), 12},
        {"score goal", LevelDef::FromStrings(101, 0, "0:11,7:12,56:13,63:14", "400"), 4},
        {"target goals",
         LevelDef::FromStrings(102, 1, "0:1,9:2,18:1,27:3,36:2,7:11", "3,2,1,0,0,0"), 4},
        {"extra level", LevelDef::FromStrings(103, 2, "", "300,0,0,0,40"), 4},
    };
}

int CountOf(const GameLog& log, Kind kind) {
    return static_cast<int>(
        std::count_if(log.entries.begin(), log.entries.end(),
                      [kind](const GameLogEntry& e) { return e.kind == kind; }));
}

// The moves of a log without the client's frame numbers.
std::vector<std::tuple<Kind, int, int, int, int>> Moves(const GameLog& log) {
    std::vector<std::tuple<Kind, int, int, int, int>> moves;
    for (const GameLogEntry& e : log.entries)
        moves.emplace_back(e.kind, e.slot, e.row, e.col, e.targetKind);
    return moves;
}

TEST(GameReplay, HonestGamesOfTheClientAreAcceptedWithTheirExactScores) {
    int landed = 0, continued = 0, cleared = 0;
    for (const LevelCase& c : Levels()) {
        for (int seed = 1; seed <= c.seeds; ++seed) {
            SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
            const GameLog log = sim::PlayRecordedGame(c.level, 1000 + seed, kMaxDrops);
            const ReplayVerdict verdict = ReplayGameLog(log, c.level);
            ASSERT_TRUE(verdict.accepted) << verdict.reason;
            EXPECT_EQ(verdict.score, log.claimedScore);
            // Two zero scores would also be equal, so this keeps the comparison above from passing
            // on a game that scored nothing.
            EXPECT_GT(verdict.score, 0);
            EXPECT_EQ(verdict.drops, CountOf(log, Kind::Drop));
            // The rules core alone plays the very same game.
            const GameLog alone = sim::PlayRulesGame(c.level, 1000 + seed, kMaxDrops);
            EXPECT_EQ(Moves(alone), Moves(log));
            EXPECT_EQ(alone.claimedScore, log.claimedScore);
            landed += CountOf(log, Kind::TargetLanded);
            continued += CountOf(log, Kind::Continue);
            cleared += verdict.cleared ? 1 : 0;
        }
    }
    // The table reaches every kind of entry and both endings.
    EXPECT_GT(landed, 0);
    EXPECT_GT(continued, 0);
    EXPECT_GT(cleared, 0);
}

TEST(GameReplay, StageGamesEarnTheCoinsOfTheirDrops) {
    const LevelDef level = LevelDef::FromStrings(101, 0, "", "100000");
    const GameLog log = sim::PlayRulesGame(level, 7, 200);
    // Not ended: cut at 200 drops, so only the coins are of interest here.
    RulesGame game(level, log.seed, 1, 0);
    for (const GameLogEntry& e : log.entries)
        if (e.kind == Kind::Drop) {
            // Drop returns an empty string when it accepts a move and a reason otherwise, so a
            // refused drop shows its reason in the failure.
            ASSERT_EQ(game.Drop(e.slot, e.row, e.col), "");
        }
    // One coin per 9 to 22 drops.
    EXPECT_GE(game.coinsEarned(), 200 / 22);
    // Integer bounds: if each coin took 22 drops, 200 drops would give 200 / 22 = 9 coins, and at
    // 9 drops each they would give 22.
    EXPECT_LE(game.coinsEarned(), 200 / 9);
    EXPECT_EQ(RulesGame(LevelDef::Ranking(), 7, 1, 0).coinsEarned(), 0);
}

// An anchor at which the piece of `slot` lies on the board but covers a filled cell.
std::optional<std::pair<int, int>> OccupiedAnchor(const RulesGame& game, int slot) {
    const std::vector<int>& shape = game.slot(slot)->shape;
    // Offsets count from the corner of the shape's own grid, so an anchor may lie outside the
    // board while the cells lie on it: from row -4, a cell four rows down lands on row 0.
    for (int row = -4; row < 8; ++row)
        for (int col = -4; col < 8; ++col) {
            bool onBoard = true, covers = false;
            for (int v : shape) {
                const int r = row + v / BlockShapes::kGridWidth;
                const int c = col + v % BlockShapes::kGridWidth;
                if (r < 0 || r > 7 || c < 0 || c > 7) {
                    onBoard = false;
                    break;
                }
                // One filled cell is enough; the piece's other cells may be free. A cell off the
                // board discards the anchor before its grid entry is read, so the indices stay
                // within 0..7.
                covers = covers || game.grid()[r][c] != 0;
            }
            if (onBoard && covers) return std::make_pair(row, col);
        }
    return std::nullopt;
}

TEST(GameReplay, ForgedLogsAreRefusedWithAReason) {
    const LevelDef ranking = LevelDef::Ranking();
    const GameLog honest = sim::PlayRulesGame(ranking, 42, kMaxDrops);
    // Each forgery below is a copy of this log with a change, so the log itself must pass;
    // otherwise a refusal would say nothing about the change.
    ASSERT_TRUE(ReplayGameLog(honest, ranking).accepted);
    ASSERT_GT(honest.entries.size(), 10u);

    // The second drop moved onto a cell the first one filled.
    GameLog occupied = honest;
    {
        RulesGame game(ranking, honest.seed, 1, 0);
        const GameLogEntry& first = honest.entries[0];
        ASSERT_EQ(game.Drop(first.slot, first.row, first.col), "");
        // The first drop emptied only its own slot, so the second entry's slot still holds its
        // piece, and its shape can be tried on the board as it stands after that drop.
        const auto anchor = OccupiedAnchor(game, occupied.entries[1].slot);
        ASSERT_TRUE(anchor);
        occupied.entries[1].row = anchor->first;
        occupied.entries[1].col = anchor->second;
    }
    GameLog notOffered = honest;  // the slot emptied by the first drop
    notOffered.entries[1].slot = notOffered.entries[0].slot;
    GameLog offBoard = honest;
    // Rows run from 0 to 7 and offsets only add to the anchor, so from row 8 the whole piece is
    // off the board.
    offBoard.entries[0].row = 8;
    GameLog raised = honest;
    raised.claimedScore += 1;
    GameLog reseeded = honest;
    reseeded.seed += 1;
    GameLog swapped = honest;  // two drops exchanged, frames and all
    std::swap(swapped.entries[3], swapped.entries[4]);
    GameLog backInTime = honest;
    // One frame before its predecessor, with the moves untouched, so the order of the frames is
    // the only thing wrong.
    backInTime.entries[5].frame = backInTime.entries[4].frame - 1;
    GameLog reordered = honest;  // the same frames, the moves exchanged
    // The frames stay where they are, so their order gives nothing away; the exchange can only be
    // noticed by playing the moves.
    std::swap(reordered.entries[3].slot, reordered.entries[4].slot);
    std::swap(reordered.entries[3].row, reordered.entries[4].row);
    std::swap(reordered.entries[3].col, reordered.entries[4].col);
    GameLog cut = honest;
    cut.entries.resize(cut.entries.size() / 2);
    GameLog huge = honest;
    huge.entries.resize(GameLog::kMaxEntries + 1, honest.entries.back());
    GameLog otherLevel = honest;
    otherLevel.level = 101;
    GameLog freeContinue = honest;
    // The inserted entry takes the frame of the one before it, so the frames do not go back and
    // the refusal has to come from the continue itself.
    freeContinue.entries.insert(freeContinue.entries.begin() + 2,
                                GameLogEntry{Kind::Continue, 0, 0, 0, 0, honest.entries[1].frame});
    GameLog phantomTarget = honest;
    phantomTarget.entries.insert(
        phantomTarget.entries.begin() + 2,
        GameLogEntry{Kind::TargetLanded, 0, 0, 0, 3, honest.entries[1].frame});

    const struct {
        const char* name;
        const GameLog& log;
        const char* reason;  // a part of the reason; "" when any reason will do
    } cases[] = {
        {"drop onto an occupied cell", occupied, "entry 1: cell ("},
        {"piece not offered", notOffered, "entry 1: slot"},
        {"drop off the board", offBoard, "is off the board"},
        {"score raised", raised, "the claimed score"},
        {"seed changed", reseeded, ""},
        {"drops swapped", swapped, ""},
        {"frames going back", backInTime, "comes before"},
        {"drops reordered", reordered, ""},
        {"log cut short", cut, "still running"},
        {"huge log", huge, "longer than the server replays"},
        {"another level", otherLevel, "another level"},
        {"continue never offered", freeContinue, "no continue was offered"},
        {"target that was never removed", phantomTarget, "no target of kind 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ReplayVerdict verdict = ReplayGameLog(c.log, ranking);
        EXPECT_FALSE(verdict.accepted);
        EXPECT_FALSE(verdict.reason.empty());
        // Searching for an empty string succeeds at position 0, so a case with an empty reason
        // passes here whatever reason was given.
        EXPECT_NE(verdict.reason.find(c.reason), std::string::npos) << verdict.reason;
    }
    // The occupied cell is named as filled.
    EXPECT_NE(ReplayGameLog(occupied, ranking).reason.find("is filled"), std::string::npos);
}

TEST(GameLogWire, RoundTripsAndRefusesMalformedLogs) {
    GameLog log =
        sim::PlayRulesGame(LevelDef::FromStrings(102, 1, "0:1,9:2", "1,1,0,0,0,0"), 5, 40);
    log.seed = 0xFFFFFFFFFFFFFFFFull;  // beyond a JavaScript number's exact range
    std::string error;
    // The log goes through text and back, so the test covers what printing and parsing do to the
    // numbers as well as the mapping of the fields.
    const auto back = GameLogFromJson(nlohmann::json::parse(GameLogToJson(log).dump()), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, log);

    const nlohmann::json good = GameLogToJson(log);
    // Copies the valid log and replaces a single field, so a refusal can be traced to that field.
    auto with = [&good](const char* key, nlohmann::json value) {
        nlohmann::json wire = good;
        wire[key] = std::move(value);
        return wire;
    };
    nlohmann::json tooMany = good;
    tooMany["entries"] = nlohmann::json::array();
    // Counting from 0 up to and including the limit gives one entry too many. An entry is an array
    // that starts with its kind and ends with its frame.
    for (int i = 0; i <= GameLog::kMaxEntries; ++i) tooMany["entries"].push_back({2, i});
    const struct {
        const char* name;
        nlohmann::json wire;
        const char* reason;
    } cases[] = {
        {"seed as a number", with("seed", 12), "seed"},
        {"seed with letters", with("seed", "12x"), "seed"},
        {"fail count 6", with("failCount", 6), "failCount"},
        {"negative score", with("score", -1), "score"},
        {"slot 3", with("entries", {{0, 3, 0, 0, 1}}), "malformed"},
        {"target kind 7", with("entries", {{1, 7, 1}}), "malformed"},
        {"drop without a frame", with("entries", {{0, 1, 0, 0}}), "malformed"},
        {"unknown entry", with("entries", {{5, 1}}), "malformed"},
        {"entries not a list", with("entries", "0,1"), "entries"},
        {"too many entries", tooMany, "longer"},
        {"not an object", nlohmann::json::array(), "object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        EXPECT_FALSE(GameLogFromJson(c.wire, why));
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
}

}  // namespace
}  // namespace qx
