#pragma once

// The two content records that user operations take as arguments, reduced to
// the fields those operations read. The full records of the content managers
// carry the same names and fields; once they exist this header only includes them.

namespace qx {

// An item of the catalogue: what a grant gives.
struct ItemInfo {
    int itemId = 0;
    int type = 0;
};

// A puzzle of the schedule: its number and game type (-1 the tutorial, 99 classic).
struct PuzzleInfo {
    int puzzleNo = 0;
    int type = 0;
};

}  // namespace qx
