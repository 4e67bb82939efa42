#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/GameObject.h"
#include "core/Runtime.h"
#include "puzzle/BlockBehavior.h"
#include "puzzle/BoardBuilder.h"
#include "puzzle/DropDriver.h"
#include "puzzle/GameScript.h"
#include "puzzle/MapBehavior.h"
#include "puzzle/MapBlock.h"
#include "puzzle/SoleBlock.h"
#include "routine/Waits.h"
#include "ui/EventHandler.h"

namespace qx::test {

// Hands out the given sets in order (then single cells), optionally taking a
// number of frames per set, and records the difficulty of every request.
class ScriptedSource : public IPieceSource {
  public:
    std::vector<PieceSet> sets;
    int framesPerSet = 0;
    std::vector<int> difficulties;

    engine::Routine GetBlocks(std::shared_ptr<engine::Returnable<PieceSet>> ret, int difficulty,
                              board::Grid) override {
        difficulties.push_back(difficulty);
        for (int i = 0; i < framesPerSet; ++i) co_await engine::WaitFrames(1);
        const size_t n = difficulties.size() - 1;
        ret->value = n < sets.size() ? sets[n] : PieceSet(3, PieceOrder{1, 1, std::nullopt, true});
    }
};

// A fresh engine, hub and board for every test.
class BoardFixture : public ::testing::Test {
  protected:
    BoardFixture() { Fresh(); }

    // A new engine, hub and board (for tables of whole games).
    void Fresh() {
        runtime.reset();
        runtime = std::make_unique<engine::Runtime>();
        EventHandler::ResetForTest();
        GameScript::ResetForTest();
        board = BoardBuilder::Build();
    }

    // Fills cells with blocks of colour 1 ("0:11,1:11" style without the strings).
    void Fill(const std::vector<int>& indices, int value = 11) {
        std::map<int, int> mapInfo;
        for (int idx : indices) mapInfo[idx] = value;
        board->InitMapInfo(mapInfo);
        board->InitMapState();
    }
    static std::vector<int> RowCells(int row, int fromCol = 0, int toCol = 7) {
        std::vector<int> cells;
        for (int c = fromCol; c <= toCol; ++c) cells.push_back(row * 8 + c);
        return cells;
    }
    static std::vector<int> ColumnCells(int col, int fromRow = 0, int toRow = 7) {
        std::vector<int> cells;
        for (int r = fromRow; r <= toRow; ++r) cells.push_back(r * 8 + col);
        return cells;
    }
    static std::vector<int> Join(std::vector<std::vector<int>> parts) {
        std::vector<int> all;
        for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    }

    // Presses a piece of `shape`, hovers it at (row, col) and lets go; the
    // board drops it in the frame that follows.
    DropDriver::Result Drop(int shape, int row, int col, int colour = 1, int target = -1) {
        BlockBehavior* piece = BlockBehavior::Create(shape, {0, -225, 0}, false);
        piece->PaintBlock(colour);
        if (target != -1) piece->cells().front()->setTarget(target);
        return DropPiece(*piece, row, col);
    }
    DropDriver::Result DropPiece(BlockBehavior& piece, int row, int col) {
        DropDriver::Result result = DropDriver::Hover(*board, piece, row, col);
        if (!result.ok) return result;
        std::vector<int> lines;
        board->IsLineClear(lines);
        lastLines = lines;
        DropDriver::Release(piece);
        runtime->Step(1.0f / 60);
        return result;
    }

    std::unique_ptr<engine::Runtime> runtime;
    MapBehavior* board = nullptr;
    std::vector<int> lastLines;
};

// A board with a running game of the given level.
class GameFixture : public BoardFixture {
  protected:
    void StartGame(const LevelDef& level, GameServices services = {}) {
        services.currPuzzleLevel = level.puzzleNo;
        services.findLevel = [level](int key, LevelDef& out) {
            if (key != level.puzzleNo) return false;
            out = level;
            return true;
        };
        if (!services.randomRange)
            services.randomRange = [this](int a, int b) {
                return std::uniform_int_distribution<int>(a, b)(rng);
            };
        auto owned = std::make_unique<ScriptedSource>();
        source = owned.get();
        source->sets = sets;
        auto* object = engine::GameObject::Create("GameScript");
        game = object->AddComponent<GameScript>();
        game->mapScript = board;
        game->Configure(std::move(services), std::move(owned));
        runtime->Step(1.0f / 60);  // Start: the game sets itself up
        Settle();
    }

    // Drops a piece of `shape`: the held piece of that shape when there is
    // one, else a new piece in a free slot.
    DropDriver::Result Play(int shape, int row, int col, int colour = 1, int target = -1) {
        BlockBehavior* piece = nullptr;
        for (BlockBehavior* held : game->HeldBlocks())
            if (held->blockShapeId == shape && !piece) piece = held;
        if (!piece) {
            int slot = 0;
            while (slot < 2 && game->currBlocks[slot] &&
                   !game->currBlocks[slot]->gameObject().isDestroyPending())
                ++slot;
            if (auto* old = game->currBlocks[slot].get())
                engine::GameObject::Destroy(&old->gameObject());
            piece = game->MakeBlock({shape, colour, target, false}, slot);
            game->currBlocks[slot] = piece;
        }
        DropDriver::Result result = DropPiece(*piece, row, col);
        Settle();
        return result;
    }

    // Runs frames until the rules have nothing pending.
    void Settle() {
        for (int i = 0; i < 1000 && game->HasPendingWork(); ++i) runtime->Step(1.0f / 60);
    }

    std::vector<PieceSet> sets;  // what the source hands out, set before StartGame
    ScriptedSource* source = nullptr;
    GameScript* game = nullptr;
    std::mt19937 rng{7};
};

}  // namespace qx::test
