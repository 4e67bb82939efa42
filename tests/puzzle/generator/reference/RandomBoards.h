#pragma once

#include <cstdint>

#include "ReferenceSearch.h"

namespace qx::reference {

// Boards of every kind the search meets: any fill from empty to nearly full,
// cells of chosen pieces (2), full rows and columns, now and then a stray
// candidate mark (3) or a code the generator never writes (4, -1), and boards
// grown by placing real shapes the way a set is built.
class RandomBoards {
  public:
    explicit RandomBoards(uint64_t seed) : state_(seed) {}
    Grid Next();

  private:
    uint64_t Bits();
    int Below(int n) { return static_cast<int>(Bits() % static_cast<uint64_t>(n)); }
    bool Chance(int percent) { return Below(100) < percent; }
    void AddFullLines(Grid& g);
    void AddOddCodes(Grid& g);
    void PlaceShapes(Grid& g, int count);

    uint64_t state_;
};

}  // namespace qx::reference
