// Whole ranking games with the game's own piece source (the generator) fed by
// a seeded random source, played by a first-fit player to the game over.
#include <optional>

#include "PuzzleFixture.h"
#include "puzzle/BlockShapes.h"
#include "puzzle/generator/RandomSource.h"

namespace qx::test {
namespace {

struct Trace {
    std::vector<std::vector<int>> sets;  // shape ids of every set, in slot order
    int searchedPieces = 0;              // pieces the generator found by its search
    int score = 0;
    int drops = 0;
    int fails = 0;
    bool overWithNothingFitting = false;
    friend bool operator==(const Trace&, const Trace&) = default;
};

class GeneratorGameTest : public BoardFixture {
  protected:
    // No piece source is configured: the game makes its own.
    void StartRanking(uint64_t seed, float screenRatio = 7) {
        Fresh();
        fails = 0;
        EventHandler::Get().onGameLevelFail.Subscribe([this](bool) { ++fails; });
        GameServices services;
        services.currPuzzleLevel = LevelDef::kRankingKey;
        services.screenRatio = screenRatio;
        services.generatorRandom = std::make_shared<SeededRandomSource>(seed);
        auto rng = std::make_shared<std::mt19937>(static_cast<unsigned>(seed));
        services.randomRange = [rng](int a, int b) {
            return std::uniform_int_distribution<int>(a, b)(*rng);
        };
        services.now = [] { return GameServices::TimePoint{}; };
        game = engine::GameObject::Create("GameScript")->AddComponent<GameScript>();
        game->mapScript = board;
        game->Configure(std::move(services));
        runtime->Step(1.0f / 60);
        Settle();
    }

    void Settle() {
        for (int i = 0; i < 1000 && game->HasPendingWork(); ++i) runtime->Step(1.0f / 60);
    }

    // The first held piece (slot order) at its first free anchor (row-major).
    bool DropFirstFit() {
        for (BlockBehavior* piece : game->HeldBlocks())
            for (int row = 0; row < 8; ++row)
                for (int col = 0; col < 8; ++col)
                    if (DropDriver::Hover(*board, *piece, row, col).ok) {
                        DropDriver::Release(*piece);
                        runtime->Step(1.0f / 60);
                        Settle();
                        return true;
                    }
        return false;
    }

    void RecordSet(Trace& trace) {
        std::vector<int> ids;
        for (const auto& slot : game->currBlocks) {
            ASSERT_TRUE(slot) << "a slot of a new set is empty";
            ids.push_back(slot->blockShapeId);
            if (!slot->isRandomBlock) ++trace.searchedPieces;
        }
        trace.sets.push_back(ids);
    }

    Trace PlayToGameOver(uint64_t seed) {
        StartRanking(seed);
        Trace trace;
        for (int guard = 0; guard < 5000 && fails == 0; ++guard) {
            if (game->blocksToPlace == GameScript::kSlotCount) RecordSet(trace);
            if (!DropFirstFit()) break;
        }
        trace.score = game->currScore();
        trace.drops = game->statistics.Get("putCount");
        trace.fails = fails;
        trace.overWithNothingFitting = game->IsGameOver();
        return trace;
    }

    GameScript* game = nullptr;
    int fails = 0;
};

TEST_F(GeneratorGameTest, RankingGameRunsToGameOverTheSameWayForTheSameSeed) {
    const Trace first = PlayToGameOver(11);
    ASSERT_FALSE(first.sets.empty());
    // The empty board is nearly empty: small, middle and large ids, drawn at random.
    const std::vector<int>& opening = first.sets.front();
    EXPECT_TRUE(opening[0] >= 1 && opening[0] <= 13) << opening[0];
    EXPECT_TRUE(opening[1] >= 14 && opening[1] <= 26) << opening[1];
    EXPECT_TRUE(opening[2] >= 27 && opening[2] <= 39) << opening[2];
    for (const auto& set : first.sets)
        for (int id : set) EXPECT_TRUE(id >= 1 && id <= BlockShapes::kLastOfferedId) << id;
    // Early ranking sets are made at a low difficulty: the search must show up.
    EXPECT_GT(first.searchedPieces, 0);
    EXPECT_EQ(first.fails, 1);
    EXPECT_TRUE(first.overWithNothingFitting);
    EXPECT_GT(first.drops, 3);

    EXPECT_EQ(PlayToGameOver(11), first);
    EXPECT_NE(PlayToGameOver(12).sets, first.sets);
}

TEST_F(GeneratorGameTest, SlotPositionsFollowTheScreenRatio) {
    struct Case {
        float ratio;
        float left, right;
    };
    for (const Case& c : {Case{7, -100, 100}, Case{5.5f, -80, 80}}) {
        StartRanking(3, c.ratio);
        EXPECT_EQ(game->blockInitPos[0].x, c.left) << c.ratio;
        EXPECT_EQ(game->blockInitPos[1].x, 0) << c.ratio;
        EXPECT_EQ(game->blockInitPos[2].x, c.right) << c.ratio;
        ASSERT_TRUE(game->currBlocks[2]);
        EXPECT_EQ(game->currBlocks[2]->initPos, game->blockInitPos[2]) << c.ratio;
    }
}

}  // namespace
}  // namespace qx::test
