#pragma once

#include <string>
#include <vector>

#include "core/Math.h"

namespace qx {

// One block of a place's picture: the puzzle order that colours it, the cell
// of the picture grid it occupies and its colour.
struct PictureCell {
    int order = 0;
    int position = 0;
    engine::Color colour{1, 1, 1, 1};
};

// The picture of a QX place, read from the layout text of its record (the
// forms of DataProcesser's picture parsers). Blocks whose cell does not read or
// lies outside the grid, that share a cell with an earlier block or have no
// order are left out, each with a line in `errors`: a damaged record shows what
// it can.
struct PictureLayout {
    std::vector<PictureCell> cells;  // in the order of the text
    std::vector<std::string> errors;

    // The old form ("colour:pos,pos/...", blocks numbered in text order) up to
    // schedule 2, the new one ("colour:pos-order,.../...") after.
    static PictureLayout Read(const std::string& text, int scheduleNo, int cellCount);

    // The block of an order, or null.
    const PictureCell* Find(int order) const;
};

// How a block shows for the place's next puzzle order.
enum class BlockLook { Coloured, Next, Ahead };
BlockLook LookOf(int order, int placePuzzleLevel);

// A decimal 0xRRGGBB as an opaque colour.
engine::Color ColourOf(int rgb);

// The pop-in of newly won blocks on return to the board: each order at its
// delay, 0.15 s apart. An order past the place's puzzles ends the walk: the
// marker stays hidden and, when the schedule was just finished, the place
// clear follows at `endDelay` + 0.2 s.
struct NewBlocksPlan {
    static constexpr float kStep = 0.15f;
    struct Pop {
        int order;
        float delay;
    };
    std::vector<Pop> pops;
    bool pastTheEnd = false;
    float endDelay = 0;

    static NewBlocksPlan Make(const std::vector<int>& orders, int puzzleCount);
};

}  // namespace qx
