#include "puzzle/generator/BlockSetMaker.h"

#include "puzzle/BlockShapes.h"
#include "puzzle/generator/BlockMeasures.h"
#include "puzzle/generator/PieceSearch.h"

namespace qx {
namespace {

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

BlockSetMaker::BlockSetMaker(RandomSource& random, int difficulty, const WorkingGrid& currentMap)
    : random_(random), difficulty_(difficulty), working_(currentMap) {}

bool BlockSetMaker::Draw() {
    if (Done()) return false;
    if (IsRandomOkay(working_)) {
        FillRandomFrom(slot_);
        slot_ = 3;
        return false;
    }
    drawnId_ = Random(1, kOfferedEnd);
    const int r = Random(0, kChanceEnd);
    if (difficulty_ < r) return true;
    choices_[slot_++] = {drawnId_, true};
    return false;
}

void BlockSetMaker::Search() {
    if (Done()) return;
    if (const auto winner = FindBestBlock(working_)) {
        PlaceBlockOnVirtualMap(working_, winner->id, winner->location[0], winner->location[1]);
        choices_[slot_++] = {winner->id, false};
        return;
    }
    // Nothing fits anywhere: the slot keeps the id drawn for it.
    choices_[slot_++] = {drawnId_, true};
}

void BlockSetMaker::FillRandomFrom(int firstSlot) {
    for (int slot = firstSlot; slot < 3; ++slot) {
        const RandomRange range = kNearlyEmptyRanges[firstSlot][slot];
        choices_[slot] = {Random(range.start, range.end), true};
    }
}

SlotChoices MakeBlockSet(RandomSource& random, int difficulty, const WorkingGrid& currentMap) {
    BlockSetMaker maker(random, difficulty, currentMap);
    while (!maker.Done())
        if (maker.Draw()) maker.Search();
    return maker.choices();
}

}  // namespace qx
