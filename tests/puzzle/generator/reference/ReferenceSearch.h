#pragma once

#include <array>
#include <optional>

namespace qx::reference {

// The piece search written the plain way, step by step: every measure works
// on its own copy of the 8x8 grid. It is slow on purpose; it exists to check
// the production search against.

using Grid = std::array<std::array<int, 8>, 8>;

struct Candidate {
    int id = 0;
    float score = 0;
    std::array<int, 2> location{0, 0};
};

float CalcScore(const Grid& map, int blockIdx, int range, int row, int col);
float CheckPlanes(const Grid& planeMap, const Candidate& block);
float CheckLine(const Grid& map, const Candidate& block);
std::optional<Candidate> CreateBlock(const Grid& map);

}  // namespace qx::reference
