#pragma once

#include <cstdint>
#include <iosfwd>

namespace qx::sim {

struct BoardsOptions {
    int games = 1;
    uint64_t seed = 1;
    int every = 1;  // keep one set in this many, counted over the whole run
};

// Plays bot games as `play` does (ranking difficulty) and writes working
// grids the piece search meets in them, 64 digits a line: the board of every
// `every`th set as the game hands it over, then that board with the search's
// winner written in as a chosen piece, and once more, as a set searched slot
// by slot sees it. The same options give the same lines.
void CaptureBoards(const BoardsOptions& options, std::ostream& out);

}  // namespace qx::sim
