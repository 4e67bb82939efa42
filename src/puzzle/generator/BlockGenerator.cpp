/*
 * Produces the three pieces of a turn as plain picks of shape, slot and start position. GetBlocks
 * drives a BlockSetMaker slot by slot, spreading the searches over frames, and publishes the
 * finished set through the shared return object. InitBlockGenerator has to run before the first
 * set, since MakeBlock copies the slot positions as they are at that moment. The remaining methods
 * forward to free functions of the same names.
 */
#include "puzzle/generator/BlockGenerator.h"

#include "puzzle/BlockShapes.h"
#include "puzzle/generator/BlockMeasures.h"
#include "puzzle/generator/BlockSetMaker.h"
#include "puzzle/generator/PieceSearch.h"
#include "routine/Waits.h"

namespace qx {
namespace {
constexpr char kTemplatePrefix[] = "03_MiniGame/Blocks/Shape ";
}  // namespace

BlockGenerator::BlockGenerator(std::shared_ptr<RandomSource> random)
    : random_(random ? std::move(random) : MakeCryptoRandomSource()) {}

void BlockGenerator::InitBlockGenerator(float screenRatio) {
    // Starts at 1 because shape ids do; id 7 gets the prefix followed by "7".
    for (int id = 1; id < kTemplateCount; ++id)
        blockTemplates[id] = kTemplatePrefix + std::to_string(id);
    // Shifted once, however often a game calls this.
    if (screenRatio == kShiftedSlotsRatio && !slotsShifted_) {
        // The outer slots go from x -100 and 100 to -80 and 80; the middle one stays.
        blockInitPos[0].x += kSlotShift;
        blockInitPos[2].x -= kSlotShift;
        slotsShifted_ = true;
    }
}

engine::Routine BlockGenerator::GetBlocks(BlockSetReturn ret, int difficulty,
                                          WorkingGrid currentMap) {
    BlockSetMaker maker(*random_, difficulty, currentMap);
    // A false Draw needs no search, so the loop goes on within the same frame; a true one waits a
    // frame, then searches before the next Draw.
    while (!maker.Done()) {
        // Each search runs in a frame of its own.
        if (!maker.Draw()) continue;
        co_await engine::WaitFrames(1);
        maker.Search();
    }
    BlockSet set;
    for (int slot = 0; slot < kSlotCount; ++slot)
        set[slot] = MakeBlock(maker.choices()[slot].blockId, slot, maker.choices()[slot].isRandom);
    // Written only once all slots are filled, so a waiting caller never sees a partial set.
    ret->value = set;
}

engine::Routine BlockGenerator::CreateBlock(CandidateReturn block, WorkingGrid map) {
    co_await engine::WaitFrames(1);
    block->value = FindBestBlock(map);
}

// posIdx indexes the slot array unchecked and must be 0 to 2.
BlockPick BlockGenerator::MakeBlock(int blockId, int posIdx, bool isRandom) const {
    return BlockPick{blockId, posIdx, blockInitPos[posIdx], isRandom};
}

int BlockGenerator::GetRandomNum(int startNum, int endNum) {
    // The qx:: prefix matters here and in the forwards below: without it the name would find the
    // member itself.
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
