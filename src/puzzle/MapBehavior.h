#pragma once

#include <array>
#include <map>
#include <vector>

#include "core/Component.h"
#include "core/Math.h"
#include "core/Object.h"
#include "puzzle/MapCodes.h"
#include "puzzle/line.h"

namespace qx {

class BlockBehavior;
class GameScript;
class MapBlock;
class RulesBoard;

// The 8x8 board: the grid of state codes every rule works on, and the 64 cell
// objects that carry what is shown. The cells are the board object's
// descendants; each knows its own cell number.
class MapBehavior : public engine::Component {
  public:
    engine::Ref<GameScript> gameScript;
    std::array<line, board::kSize> mapTable{};
    std::vector<MapBlock*> mapBlocks;  // in cell-index order; 64 once collected
    bool canLineClear = false;
    std::vector<MapBlock*> collidingBlocks;  // the hover set
    engine::Ref<BlockBehavior> currPickedBlock;
    // Tutorial boards, one list per step (cell numbers; values of the filled cells).
    std::vector<std::vector<int>> mapData_already;
    std::vector<std::vector<int>> mapData_toDo;
    std::vector<std::vector<int>> mapData_color;

    // Finds the 64 cells among the descendants and orders them by cell number.
    void CollectMapBlocks();

    void InitMapInfo(const std::map<int, int>& mapInfo);
    void InitMapState();
    void InitMapInfo_tutorial();
    // Shows and fills the cells as the rules' board has them (a resumed game).
    void SetOut(const RulesBoard& board);
    void InitMapState_tutorial();

    int GetMapState(int row, int col) const { return mapTable[row].oneLine[col]; }
    void SetMapState(MapBlock& mapBlock, int val);
    board::Grid CopyMapState() const;

    void SetCurrPickedBlock(BlockBehavior* block);
    void SetCollidingBlock(MapBlock& mapBlock, bool flag);

    bool CanPlaceBlockOnMap() const;
    bool IsLineClear(std::vector<int>& clearedLineValue) const;
    std::vector<MapBlock*> GetClearedBlocks(const std::vector<int>& clearedLineValue) const;
    void PlaceBlock(const std::vector<int>& clearedLineValue);
    void LineClear(const std::vector<int>& clearedLineValue,
                   std::vector<engine::Vec3>& linePositions, engine::Vec2& scoreEffectPos,
                   bool& isPerfect);
    bool checkAvailable(const std::vector<int>& blockShape) const;
    bool IsNothingOnMap() const;

    engine::Vec2 GetMapBlockPos(int idx) const;
    std::vector<engine::Vec3> GetLinePositionsByPosValue(
        const std::vector<int>& clearedLineValue) const;
    engine::Vec2 GetScoreEffectPos(const std::vector<int>& clearedLineValue) const;

    void RollbackBlockColor();
    void PaintPlacableBlocks();
    void PaintClearableBlocks(const std::vector<MapBlock*>& clearableBlocks);
    void PaintPlacedBlocks();

    // The per-frame evaluation: previews, and the drop once the dragged piece
    // is no longer held. Update runs it; it is public so that drivers without a
    // frame loop can run it too.
    void EvaluateFrame();

  protected:
    void Awake() override { CollectMapBlocks(); }
    void Update() override { EvaluateFrame(); }

  private:
    MapBlock* Cell(int idx) const;
    int GameType() const;
    int TutorialStep() const;
};

}  // namespace qx
