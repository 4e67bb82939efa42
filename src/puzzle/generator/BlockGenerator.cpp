#include "puzzle/generator/BlockGenerator.h"

#include "puzzle/BlockShapes.h"
#include "puzzle/generator/BlockMeasures.h"
#include "puzzle/generator/PieceSearch.h"
#include "routine/Waits.h"

namespace qx {
namespace {

constexpr char kTemplatePrefix[] = "03_MiniGame/Blocks/Shape ";

// Random id ranges for the slots left when the board is nearly empty, by the
// slot at which that was found: bounds as GetRandomNum takes them.
struct RandomRange {
    int start, end;
};
constexpr RandomRange kNearlyEmptyRanges[3][3] = {
    {{1, 14}, {14, 27}, {27, 40}},  // from slot 0: small, middle, large ids
    {{0, 0}, {1, 20}, {20, 40}},    // from slot 1
    {{0, 0}, {0, 0}, {1, 40}},      // from slot 2
};

constexpr int kOfferedEnd = BlockShapes::kLastOfferedId + 1;  // draws cover 1..39
constexpr int kChanceEnd = 100;                               // r in 0..99

}  // namespace

BlockGenerator::BlockGenerator(std::shared_ptr<RandomSource> random)
    : random_(random ? std::move(random) : MakeCryptoRandomSource()) {}

void BlockGenerator::InitBlockGenerator(float screenRatio) {
    for (int id = 1; id < kTemplateCount; ++id)
        blockTemplates[id] = kTemplatePrefix + std::to_string(id);
    // Shifted once, however often a game calls this.
    if (screenRatio == kShiftedSlotsRatio && !slotsShifted_) {
        blockInitPos[0].x += kSlotShift;
        blockInitPos[2].x -= kSlotShift;
        slotsShifted_ = true;
    }
}

engine::Routine BlockGenerator::GetBlocks(BlockSetReturn ret, int difficulty,
                                          WorkingGrid currentMap) {
    WorkingGrid working = currentMap;
    BlockSet set;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (IsRandomOkay(working)) {
            FillRandomFrom(set, slot);
            break;
        }
        const int drawnId = GetRandomNum(1, kOfferedEnd);
        const int r = GetRandomNum(0, kChanceEnd);
        if (difficulty < r) {
            auto holder = engine::MakeReturnable<std::optional<BlockData4::blockscore>>();
            co_await CreateBlock(holder, working);
            if (holder->value) {
                const BlockData4::blockscore& winner = *holder->value;
                PlaceBlockOnVirtualMap(working, winner.id, winner.location[0], winner.location[1]);
                set[slot] = MakeBlock(winner.id, slot, false);
                continue;
            }
            // Nothing fits anywhere: the slot keeps the id drawn for it.
        }
        set[slot] = MakeBlock(drawnId, slot, true);
    }
    ret->value = set;
}

engine::Routine BlockGenerator::CreateBlock(CandidateReturn block, WorkingGrid map) {
    co_await engine::WaitFrames(1);
    block->value = FindBestBlock(map);
}

void BlockGenerator::FillRandomFrom(BlockSet& set, int firstSlot) {
    for (int slot = firstSlot; slot < kSlotCount; ++slot) {
        const RandomRange range = kNearlyEmptyRanges[firstSlot][slot];
        set[slot] = MakeBlock(GetRandomNum(range.start, range.end), slot, true);
    }
}

BlockPick BlockGenerator::MakeBlock(int blockId, int posIdx, bool isRandom) const {
    return BlockPick{blockId, posIdx, blockInitPos[posIdx], isRandom};
}

int BlockGenerator::GetRandomNum(int startNum, int endNum) {
    return qx::GetRandomNum(*random_, startNum, endNum);
}

bool BlockGenerator::IsRandomOkay(const WorkingGrid& map) {
    return qx::IsRandomOkay(map);
}

float BlockGenerator::CalcScore(const WorkingGrid& map, int blockIdx, int range, int row, int col) {
    return qx::CalcScore(map, blockIdx, range, row, col);
}

float BlockGenerator::CheckPlanes(const WorkingGrid& planeMap,
                                  const BlockData4::blockscore& block) {
    return qx::CheckPlanes(planeMap, block);
}

float BlockGenerator::CheckLine(const WorkingGrid& map, const BlockData4::blockscore& block) {
    return qx::CheckLine(map, block);
}

void BlockGenerator::PlaceBlockOnVirtualMap(WorkingGrid& _virtualMap, int theBlock, int row,
                                            int col) {
    qx::PlaceBlockOnVirtualMap(_virtualMap, theBlock, row, col);
}

std::vector<int> BlockGenerator::GetBlockShape(int id) {
    return BlockShapes::GetBlockShape(id);
}

}  // namespace qx
