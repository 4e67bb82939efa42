/*
 * Generates pseudo-random 8x8 boards from one 64-bit state that every draw advances, so a seed
 * fixes the whole sequence. Next fills single cells first, then may complete lines, stamp shapes
 * and scatter odd codes, each step working on what the earlier ones left. Adding or reordering
 * draws therefore changes the boards a seed gives.
 */
#include "RandomBoards.h"

#include "puzzle/BlockShapes.h"

namespace qx::reference {

// A SplitMix64 step: the state moves by a fixed odd amount and the mixing works on a copy, so even
// seed 0 gives varied output.
uint64_t RandomBoards::Bits() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

Grid RandomBoards::Next() {
    Grid g{};
    // A quarter of the boards nearly empty, where lines and contact decide.
    const int fill = Chance(25) ? Below(12) : Below(101);
    static const int kChosenShares[] = {0, 0, 25, 60, 100};
    const int chosenShare = kChosenShares[Below(5)];
    for (auto& line : g)
        for (int& v : line)
            if (Below(100) < fill) v = Below(100) < chosenShare ? 2 : 1;
    if (Chance(40)) AddFullLines(g);
    if (Chance(30)) PlaceShapes(g, 1 + Below(3));
    if (Chance(12)) AddOddCodes(g);
    return g;
}

void RandomBoards::AddFullLines(Grid& g) {
    const int lines = 1 + Below(3);
    for (int i = 0; i < lines; ++i) {
        const int index = Below(8);
        const bool row = Chance(50);
        for (int k = 0; k < 8; ++k) {
            int& v = row ? g[index][k] : g[k][index];
            if (v <= 0) v = Chance(80) ? 1 : 2;
        }
    }
}

void RandomBoards::AddOddCodes(Grid& g) {
    const int cells = 1 + Below(4);
    static const int kCodes[] = {3, 3, 3, 4, -1};
    // Runs after the lines are filled, so a -1 landing in a full line opens it again.
    for (int i = 0; i < cells; ++i) g[Below(8)][Below(8)] = kCodes[Below(5)];
}

// Writes shapes 2..39 as chosen pieces (2) where they fit, as a set in the
// making would.
void RandomBoards::PlaceShapes(Grid& g, int count) {
    for (int n = 0; n < count; ++n) {
        for (int attempt = 0; attempt < 20; ++attempt) {
            const int id = 2 + Below(38);
            const int row = Below(8), col = Below(8);
            bool fits = true;
            for (int v : *BlockShapes::Offsets(id)) {
                // An offset packs row and column in base 5: 7 is one row down, two columns right.
                const int r = row + v / 5, c = col + v % 5;
                fits = fits && r < 8 && c < 8 && g[r][c] <= 0;
            }
            if (!fits) continue;
            for (int v : *BlockShapes::Offsets(id)) g[row + v / 5][col + v % 5] = 2;
            break;
        }
    }
}

}  // namespace qx::reference
