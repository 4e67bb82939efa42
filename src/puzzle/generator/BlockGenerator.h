#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/generator/BlockData4.h"
#include "puzzle/generator/RandomSource.h"
#include "puzzle/generator/WorkingGrid.h"
#include "routine/Returnable.h"
#include "routine/Routine.h"

namespace qx {

// A slot's start position as the scene gives it (whole units).
struct SlotPosition {
    int x = 0, y = 0, z = 0;
    friend bool operator==(const SlotPosition&, const SlotPosition&) = default;
};

// A piece the generator chose for a slot: which shape, where it starts, and
// whether it was drawn at random. The screen turns it into a piece object
// (template `blockTemplates[blockId]`, InitBlock, PaintBlock, which picks the
// colour).
struct BlockPick {
    int blockId = 0;
    int posIdx = 0;
    SlotPosition position;
    bool isRandom = true;
    friend bool operator==(const BlockPick&, const BlockPick&) = default;
};

using BlockSet = std::array<BlockPick, 3>;
using BlockSetReturn = std::shared_ptr<engine::Returnable<BlockSet>>;
using CandidateReturn = std::shared_ptr<engine::Returnable<std::optional<BlockData4::blockscore>>>;

// Makes the sets of three pieces. Each slot is drawn at random or found by
// the search, the share of searched slots set by the difficulty; a searched
// piece is written into the working copy so the next slot's search sees it.
// The routines capture `this`: start them on the owner of the generator.
class BlockGenerator {
  public:
    static constexpr int kSlotCount = 3;
    static constexpr int kTemplateCount = 40;  // entries 1..39 are used
    static constexpr float kShiftedSlotsRatio = 5.5f;
    static constexpr int kSlotShift = 20;

    // A null source means the platform's cryptographic source.
    explicit BlockGenerator(std::shared_ptr<RandomSource> random = nullptr);

    // Names the 39 piece templates and moves the outer slots 20 inwards on a
    // screen of ratio exactly 5.5. Called once when a game starts.
    void InitBlockGenerator(float screenRatio);

    // Fills ret->value with slots 0..2 made from the snapshot `currentMap`.
    // Searches run one per frame; a set drawn wholly at random is ready at once.
    engine::Routine GetBlocks(BlockSetReturn ret, int difficulty, WorkingGrid currentMap);

    // Runs the search on `map` in the next frame and hands the winner back
    // (nullopt when no shape fits anywhere).
    engine::Routine CreateBlock(CandidateReturn block, WorkingGrid map);

    BlockPick MakeBlock(int blockId, int posIdx, bool isRandom) const;
    int GetRandomNum(int startNum, int endNum);

    static bool IsRandomOkay(const WorkingGrid& map);
    static float CalcScore(const WorkingGrid& map, int blockIdx, int range, int row, int col);
    static float CheckPlanes(const WorkingGrid& planeMap, const BlockData4::blockscore& block);
    static float CheckLine(const WorkingGrid& map, const BlockData4::blockscore& block);
    static void PlaceBlockOnVirtualMap(WorkingGrid& _virtualMap, int theBlock, int row, int col);
    static std::vector<int> GetBlockShape(int id);

    std::array<SlotPosition, kSlotCount> blockInitPos{
        {{-100, -225, 0}, {0, -225, 0}, {100, -225, 0}}};
    // Resource paths of the piece templates, indexed by shape id; entry 0 stays empty.
    std::array<std::string, kTemplateCount> blockTemplates;

  private:
    std::shared_ptr<RandomSource> random_;
    bool slotsShifted_ = false;
};

}  // namespace qx
