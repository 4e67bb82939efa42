/*
 * Keeps the board as two parallel records, the cell objects in mapBlocks and the state grid in
 * mapTable, and turns a drag over them into a preview or a drop. Cells under the held piece are
 * gathered in collidingBlocks; EvaluateFrame compares them with the piece, paints the preview and,
 * once the piece is released, hands over to PlaceBlock. That fills the cells, clears full lines
 * and reports the result to the game script. Line and fit tests work on a copy of the grid passed
 * to board_rules. The cells must be collected before other methods can reach them by index.
 */
#include "puzzle/MapBehavior.h"

#include <algorithm>
#include <string>

#include "core/GameObject.h"
#include "puzzle/BlockBehavior.h"
#include "puzzle/GameScript.h"
#include "puzzle/MapBlock.h"
#include "puzzle/SoleBlock.h"
#include "puzzle/rules/BoardRules.h"
#include "ui/EventHandler.h"
#include "ui/ExFunctions.h"

namespace qx {

using board::kSize;

// Cell names count from 1 and indices from 0, so the cell named 1 goes to index 0. Names outside
// the board are skipped, and an index without a cell stays null, which is why users of Cell() and
// mapBlocks test for null.
void MapBehavior::CollectMapBlocks() {
    std::vector<MapBlock*> found;
    gameObject().GetComponentsInChildren(found, true);
    mapBlocks.assign(board::kCellCount, nullptr);
    for (MapBlock* cell : found) {
        if (cell->blockName < 1 || cell->blockName > board::kCellCount) continue;
        mapBlocks[cell->blockName - 1] = cell;
        cell->mapScript = this;
    }
}

MapBlock* MapBehavior::Cell(int idx) const {
    if (idx < 0 || idx >= static_cast<int>(mapBlocks.size())) return nullptr;
    return mapBlocks[idx];
}

int MapBehavior::GameType() const {
    auto* game = gameScript.get();
    return game ? game->typeNum() : GameScript::TYPENUM_CLASSIC;
}

int MapBehavior::TutorialStep() const {
    auto* game = gameScript.get();
    return game ? game->TutorialStep() : 0;
}

void MapBehavior::InitMapInfo(const std::map<int, int>& mapInfo) {
    CollectMapBlocks();
    if (GameType() == GameScript::TYPENUM_TUTORIAL) {
        InitMapInfo_tutorial();
        return;
    }
    for (auto [index, value] : mapInfo) {
        MapBlock* cell = Cell(index);
        if (!cell) continue;  // an index outside the board names no cell
        // In game type 0 a target value is logged and replaced by the first colour. `value` is a
        // copy, so the level's own map keeps the original.
        if (GameType() == 0 && value <= board::kLastTargetKind) {
            ExFunctions::LogError(" 에러 발생!! " + std::to_string(index) + "가 타겟블록입니다.");
            value = board::kFirstColorValue;
        }
        cell->SetColor(value);
    }
}

// Derives the grid from each cell's target, so the cells must have their values first: call it
// after InitMapInfo.
void MapBehavior::InitMapState() {
    if (GameType() == GameScript::TYPENUM_TUTORIAL) {
        InitMapState_tutorial();
        return;
    }
    for (MapBlock* cell : mapBlocks)
        if (cell) SetMapState(*cell, cell->target >= 0 ? board::kStateFilled : board::kStateEmpty);
}

void MapBehavior::SetOut(const RulesBoard& board) {
    CollectMapBlocks();
    for (int idx = 0; idx < board::kCellCount; ++idx) {
        MapBlock* cell = Cell(idx);
        if (!cell) continue;
        const int value = board.CellValue(idx);
        cell->SetColor(value);
        // Targets and empty cells get colour number 0; a colour value is reduced by the offset.
        cell->colorNum = board::IsColorValue(value) ? value - board::kColorValueOffset : 0;
        SetMapState(*cell, value == board::kValueClear ? board::kStateEmpty : board::kStateFilled);
    }
}

void MapBehavior::SetMapState(MapBlock& mapBlock, int val) {
    const int row = board::RowOfPosValue(mapBlock.posValue);
    const int col = board::ColumnOfPosValue(mapBlock.posValue);
    if (row < 0 || row >= kSize || col < 0 || col >= kSize) return;
    mapTable[row].oneLine[col] = val;
}

board::Grid MapBehavior::CopyMapState() const {
    board::Grid grid{};
    for (int r = 0; r < kSize; ++r) grid[r] = mapTable[r].Clone().oneLine;
    return grid;
}

void MapBehavior::SetCurrPickedBlock(BlockBehavior* block) {
    currPickedBlock = block;
}

// Both branches overwrite the state without reading it, so pass only cells that hold no placed
// piece. The search keeps a cell from being listed twice, which CanPlaceBlockOnMap relies on when
// it compares counts.
void MapBehavior::SetCollidingBlock(MapBlock& mapBlock, bool flag) {
    auto it = std::find(collidingBlocks.begin(), collidingBlocks.end(), &mapBlock);
    if (flag) {
        SetMapState(mapBlock, board::kStateHover);
        if (it == collidingBlocks.end()) collidingBlocks.push_back(&mapBlock);
    } else {
        SetMapState(mapBlock, board::kStateEmpty);
        if (it != collidingBlocks.end()) collidingBlocks.erase(it);
    }
}

bool MapBehavior::CanPlaceBlockOnMap() const {
    auto* piece = currPickedBlock.get();
    if (!piece || piece->gameObject().isDestroyPending()) return false;
    return static_cast<int>(collidingBlocks.size()) == piece->blockNum();
}

// Called while the held piece's cells are still in the hover state, so it relies on hover counting
// as occupied to find the lines a drop would complete.
bool MapBehavior::IsLineClear(std::vector<int>& clearedLineValue) const {
    clearedLineValue = board_rules::FullLines(CopyMapState());
    return !clearedLineValue.empty();
}

std::vector<MapBlock*> MapBehavior::GetClearedBlocks(
    const std::vector<int>& clearedLineValue) const {
    std::vector<MapBlock*> cells;
    for (int idx : board_rules::CellsOfLines(clearedLineValue))
        if (Cell(idx)) cells.push_back(Cell(idx));
    return cells;
}

// The order matters: cells are filled before LineClear, or cleared ones would be marked filled
// again, and collidingBlocks is emptied only afterwards because the score position is computed
// from it. The held piece is let go before the game hears of the drop, so `piece` keeps the
// pointer for that call.
void MapBehavior::PlaceBlock(const std::vector<int>& clearedLineValue) {
    PaintPlacedBlocks();
    BlockBehavior* piece = currPickedBlock.get();
    if (piece) piece->PlaceBlockOnMap();

    std::vector<engine::Vec3> linePositions;
    engine::Vec2 scoreEffectPos{0, 0};
    bool isPerfect = false;
    if (canLineClear) LineClear(clearedLineValue, linePositions, scoreEffectPos, isPerfect);

    collidingBlocks.clear();
    currPickedBlock = nullptr;
    if (auto* game = gameScript.get(); game && piece)
        game->OnPlaceBlock(*piece, linePositions, scoreEffectPos, isPerfect);
}

void MapBehavior::LineClear(const std::vector<int>& clearedLineValue,
                            std::vector<engine::Vec3>& linePositions, engine::Vec2& scoreEffectPos,
                            bool& isPerfect) {
    std::vector<engine::Vec3> removedTargets;
    for (MapBlock* cell : GetClearedBlocks(clearedLineValue)) {
        // Position and kind are taken before the cell is reset below; the z component carries the
        // target kind, not a depth.
        if (cell->IsTargetBlock()) {
            const engine::Vec3 at = cell->transform().position();
            removedTargets.push_back({at.x, at.y, static_cast<float>(cell->target)});
        }
        SetMapState(*cell, board::kStateEmpty);
        cell->SetColor(board::kValueClear);
    }
    // Raised for every line clear, with an empty list when no target was hit.
    EventHandler::Get().onDestroyTarget.Raise(removedTargets);
    linePositions = GetLinePositionsByPosValue(clearedLineValue);
    // Valid only now that the cleared cells are empty in the grid.
    isPerfect = IsNothingOnMap();
    scoreEffectPos = GetScoreEffectPos(clearedLineValue);
}

bool MapBehavior::checkAvailable(const std::vector<int>& blockShape) const {
    return board_rules::FitsAnywhere(CopyMapState(), blockShape);
}

bool MapBehavior::IsNothingOnMap() const {
    return board_rules::IsEmpty(CopyMapState());
}

engine::Vec2 MapBehavior::GetMapBlockPos(int idx) const {
    MapBlock* cell = Cell(idx);
    if (!cell) return {0, 0};
    const engine::Vec3 p = cell->transform().position();
    return {p.x, p.y};
}

// z tells the direction: 0 for a row, 1 for a column. Row value 30 reads its y from cell 2 *
// kSize, and column value 3 reads its x from cell 2.
std::vector<engine::Vec3> MapBehavior::GetLinePositionsByPosValue(
    const std::vector<int>& clearedLineValue) const {
    std::vector<engine::Vec3> positions;
    for (int v : clearedLineValue) {
        if (board::IsRowLine(v))
            positions.push_back({0, GetMapBlockPos((v / 10 - 1) * kSize).y, 0});
        else
            positions.push_back({GetMapBlockPos(v - 1).x, 0, 1});
    }
    return positions;
}

// Averages the dropped cells that lie on the most cleared lines. If a drop completes a row and a
// column, the cell at their crossing counts 2 and the others at most 1, so the effect sits on the
// crossing. At least one cell reaches the maximum, so n is never 0.
engine::Vec2 MapBehavior::GetScoreEffectPos(const std::vector<int>& clearedLineValue) const {
    if (collidingBlocks.empty()) return {0, 30};
    auto linesThrough = [&](const MapBlock& cell) {
        int count = 0;
        for (int v : clearedLineValue) count += board::LiesOnLine(cell.posValue, v) ? 1 : 0;
        return count;
    };
    int most = 0;
    for (MapBlock* cell : collidingBlocks) most = std::max(most, linesThrough(*cell));
    engine::Vec2 sum{0, 0};
    int n = 0;
    for (MapBlock* cell : collidingBlocks) {
        if (linesThrough(*cell) != most) continue;
        const engine::Vec3 p = cell->transform().position();
        sum = sum + engine::Vec2{p.x, p.y};
        ++n;
    }
    engine::Vec2 pos = sum * (1.0f / static_cast<float>(n));
    if (clearedLineValue.size() > 1) {
        const float a = (GetMapBlockPos(0).x + GetMapBlockPos(1).x) / 2;
        const float b = (GetMapBlockPos(6).x + GetMapBlockPos(7).x) / 2;
        // With several lines, x stays between the midpoints of columns 0 and 1 and of columns 6
        // and 7. std::clamp needs its bounds in order, hence min and max.
        pos.x = std::clamp(pos.x, std::min(a, b), std::max(a, b));
    }
    return pos;
}

void MapBehavior::RollbackBlockColor() {
    for (MapBlock* cell : mapBlocks)
        if (cell) cell->SetColor(board::kValueShowOwnLook);
}

void MapBehavior::PaintPlacableBlocks() {
    const int colour = currPickedBlock ? currPickedBlock->colorNum : 0;
    for (MapBlock* cell : collidingBlocks) cell->SetTempColor(colour, 0);
}

void MapBehavior::PaintClearableBlocks(const std::vector<MapBlock*>& clearableBlocks) {
    const int colour = currPickedBlock ? currPickedBlock->colorNum : 0;
    for (MapBlock* cell : clearableBlocks) cell->SetTempColor(colour, 1);
}

void MapBehavior::PaintPlacedBlocks() {
    for (MapBlock* cell : collidingBlocks) {
        SetMapState(*cell, board::kStateFilled);
        cell->PlaceMapBlock();
    }
}

// Last frame's preview is undone first, so tints don't linger when the piece moves. canLineClear
// must be settled before PlaceBlock, which reads it.
void MapBehavior::EvaluateFrame() {
    canLineClear = false;
    RollbackBlockColor();
    std::vector<int> clearedLineValue;
    const bool placeable = CanPlaceBlockOnMap();
    if (placeable) {
        PaintPlacableBlocks();
        canLineClear = IsLineClear(clearedLineValue);
        PaintClearableBlocks(GetClearedBlocks(clearedLineValue));
        // Only one piece is held at a time (multi-touch is off), so the held
        // state of the dragged piece is the state of the pointer.
        if (currPickedBlock->state != 1) {
            PlaceBlock(clearedLineValue);
            return;
        }
    }
    // Also runs when the piece doesn't fit, then with an empty line list.
    if (auto* piece = currPickedBlock.get()) piece->PaintBlock_temp(clearedLineValue);
}

}  // namespace qx
