// A game cut off anywhere in its log goes on, in the client's game component,
// exactly as the uninterrupted game did; the rules refuse a log that is not a
// legal game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordedGame.h"
#include "core/GameObject.h"
#include "core/Runtime.h"
#include "puzzle/BlockBehavior.h"
#include "puzzle/BoardBuilder.h"
#include "puzzle/GameScript.h"
#include "puzzle/MapBehavior.h"
#include "puzzle/MapBlock.h"
#include "puzzle/rules/GameResume.h"
#include "ui/EventHandler.h"

namespace qx {
namespace {

using Kind = GameLogEntry::Kind;

constexpr int kMaxDrops = 1500;

struct LevelCase {
    const char* name;
    LevelDef level;
    uint64_t seed;
};

std::vector<LevelCase> Levels() {
    return {
        {"ranking", LevelDef::Ranking(), 4},
        {"target goals", LevelDef::FromStrings(102, 1, "0:1,9:2,18:1,27:3,36:2,7:11", "6,4,3,0,0,0"), 5},
        {"score goal", LevelDef::FromStrings(101, 0, "0:11,7:12,56:13,63:14", "600"), 8},
    };
}

GameLog Prefix(const GameLog& log, size_t entries) {
    GameLog cut = log;
    cut.entries.resize(entries);
    cut.claimedScore = 0;
    return cut;
}

// The drops and continues of a log, without frames or landed icons (an
// interrupted game's icons land when it goes on, in kind order).
std::vector<std::tuple<Kind, int, int, int>> Moves(const GameLog& log) {
    std::vector<std::tuple<Kind, int, int, int>> moves;
    for (const GameLogEntry& e : log.entries)
        if (e.kind != Kind::TargetLanded) moves.emplace_back(e.kind, e.slot, e.row, e.col);
    return moves;
}

// Where to cut: early, mid-set, just after a drop whose target icons are still
// flying, just before the continue (the game stands lost with the offer), and
// after the last entry (the game has ended).
std::vector<size_t> CutPoints(const GameLog& log) {
    std::vector<size_t> cuts = {1, 4, log.entries.size() / 2, log.entries.size()};
    for (size_t i = 0; i + 1 < log.entries.size(); ++i) {
        if (log.entries[i].kind == Kind::Drop && log.entries[i + 1].kind == Kind::TargetLanded) {
            cuts.push_back(i + 1);
            break;
        }
    }
    for (size_t i = 0; i < log.entries.size(); ++i)
        if (log.entries[i].kind == Kind::Continue) cuts.push_back(i);
    return cuts;
}

TEST(GameResume, AGameCutAnywhereGoesOnAsTheUninterruptedOne) {
    int flyingCuts = 0, continueCuts = 0;
    for (const LevelCase& c : Levels()) {
        const GameLog whole = sim::PlayRecordedGame(c.level, c.seed, kMaxDrops);
        ASSERT_GT(whole.entries.size(), 8u) << c.name;
        for (size_t cut : CutPoints(whole)) {
            SCOPED_TRACE(std::string(c.name) + ", cut after " + std::to_string(cut) + " of " +
                         std::to_string(whole.entries.size()));
            const GameLog resumed = sim::PlayRecordedGame(c.level, c.seed, kMaxDrops, Prefix(whole, cut));
            EXPECT_EQ(Moves(resumed), Moves(whole));
            EXPECT_EQ(resumed.claimedScore, whole.claimedScore);
            std::string error;
            EXPECT_TRUE(ResumeGameLog(resumed, c.level, error)) << error;
            const Kind next = cut < whole.entries.size() ? whole.entries[cut].kind : Kind::Drop;
            flyingCuts += next == Kind::TargetLanded ? 1 : 0;
            continueCuts += next == Kind::Continue ? 1 : 0;
        }
    }
    // The table reaches the cuts that matter.
    EXPECT_GT(flyingCuts, 0);
    EXPECT_GT(continueCuts, 0);
}

TEST(GameResume, TheBoardAndHeldPiecesShowAsTheRulesHaveThem) {
    const LevelCase c = Levels()[1];
    const GameLog whole = sim::PlayRecordedGame(c.level, c.seed, kMaxDrops);
    const GameLog cut = Prefix(whole, whole.entries.size() / 2);
    std::string error;
    const auto rules = ResumeGameLog(cut, c.level, error);
    ASSERT_TRUE(rules) << error;

    engine::Runtime runtime;
    EventHandler::ResetForTest();
    GameServices services;
    services.currPuzzleLevel = c.level.puzzleNo;
    services.findLevel = [&c](int, LevelDef& out) { return out = c.level, true; };
    services.seed = c.seed;
    services.resume = cut;
    services.plainPieces = true;
    std::vector<GameLog> kept;
    services.keepLog = [&kept](const GameLog& log) { kept.push_back(log); };
    MapBehavior* board = BoardBuilder::Build();
    auto* game = engine::GameObject::Create("GameScript")->AddComponent<GameScript>();
    game->mapScript = board;
    game->Configure(std::move(services));
    runtime.Step(1.0f / 60);

    int targets = 0;
    for (int idx = 0; idx < board::kCellCount; ++idx) {
        const int value = rules->game->board().CellValue(idx);
        const MapBlock& cell = *board->mapBlocks[static_cast<size_t>(idx)];
        // A colour shows its block, a target the target base with its icon, a free cell nothing.
        const int sprite = board::IsColorValue(value) ? value - board::kColorValueOffset
                           : board::IsTargetKind(value) ? MapBlock::kSpriteTargetBase
                                                        : -1;
        EXPECT_EQ(cell.sr_block.sprite, sprite) << "cell " << idx;
        EXPECT_EQ(cell.sr_target.visible, board::IsTargetKind(value)) << "cell " << idx;
        if (board::IsTargetKind(value)) {
            EXPECT_EQ(cell.sr_target.sprite, value) << "cell " << idx;
        }
        targets += board::IsTargetKind(value) ? 1 : 0;
    }
    EXPECT_GT(targets, 0) << "the cut shows targets on the board";
    EXPECT_EQ(board->CopyMapState(), rules->game->grid());
    for (int slot = 0; slot < GameScript::kSlotCount; ++slot) {
        const auto& offered = rules->game->slot(slot);
        const BlockBehavior* piece = game->currBlocks[static_cast<size_t>(slot)].get();
        ASSERT_EQ(piece != nullptr, offered.has_value()) << "slot " << slot;
        if (!piece) continue;
        EXPECT_EQ(piece->blockShape, offered->shape);
        EXPECT_EQ(piece->colorNum, offered->paint.colorNum);
    }
    EXPECT_EQ(game->currScore(), rules->game->score());
    EXPECT_EQ(game->goalCounter, rules->game->rules().goalCounter);
    // The game set out is kept at once, with the icons that were flying landed.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].entries, rules->log.entries);
    EventHandler::ResetForTest();
}

TEST(GameResume, TheRulesRefuseALogThatIsNoLegalGame) {
    const LevelDef level = Levels()[0].level;
    const GameLog whole = sim::PlayRecordedGame(level, 11, kMaxDrops);
    GameLog offBoard = Prefix(whole, 6);
    offBoard.entries[3].row = 9;
    GameLog otherLevel = Prefix(whole, 6);
    otherLevel.level = 101;
    GameLog landedUnseen = Prefix(whole, 6);
    landedUnseen.entries.push_back({Kind::TargetLanded, 0, 0, 0, 4, landedUnseen.entries.back().frame});
    for (const GameLog* log : {&offBoard, &otherLevel, &landedUnseen}) {
        std::string error;
        EXPECT_FALSE(ResumeGameLog(*log, level, error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace qx
