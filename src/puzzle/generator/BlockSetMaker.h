#pragma once

#include <array>

#include "puzzle/generator/RandomSource.h"
#include "puzzle/generator/WorkingGrid.h"

namespace qx {

// One slot of a new set: the shape and whether it was drawn at random.
struct SlotChoice {
    int blockId = 0;
    bool isRandom = true;
    friend bool operator==(const SlotChoice&, const SlotChoice&) = default;
};

using SlotChoices = std::array<SlotChoice, 3>;

// The making of one set of three pieces, a slot at a time, so that the game
// can run each search in a frame of its own while a replay makes the set at
// once: both draw the same random numbers in the same order. Each slot is
// drawn at random or found by the search, the share of searched slots set by
// the difficulty; a searched piece is written into the working copy so the
// next slot's search sees it.
class BlockSetMaker {
  public:
    BlockSetMaker(RandomSource& random, int difficulty, const WorkingGrid& currentMap);

    bool Done() const { return slot_ >= 3; }
    // Draws the next slot's numbers. True: that slot waits for Search().
    bool Draw();
    // Runs the search the last Draw() asked for and settles its slot.
    void Search();
    const SlotChoices& choices() const { return choices_; }

  private:
    void FillRandomFrom(int firstSlot);
    int Random(int startNum, int endNum) { return GetRandomNum(random_, startNum, endNum); }

    RandomSource& random_;
    int difficulty_;
    WorkingGrid working_;
    SlotChoices choices_{};
    int slot_ = 0;
    int drawnId_ = 0;
};

// A whole set at once.
SlotChoices MakeBlockSet(RandomSource& random, int difficulty, const WorkingGrid& currentMap);

}  // namespace qx
