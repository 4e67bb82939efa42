#pragma once

#include "core/Math.h"

namespace qx {

// Where the drag hint moves, in world units: from the piece tray up to the
// middle of the board's hole, bending over to the side on the way; the hand
// follows at a fixed offset below and left of the piece.
struct IndicatorPath {
    engine::Vec3 start;   // S, the tray
    engine::Vec3 bend;    // B
    engine::Vec3 target;  // T, between the fourth and fifth rows
    engine::Vec3 handOffset;
    float pieceScale = 1;

    // y24, y32: heights of board cells 24 and 32 (0-based, row order);
    // x26: x of cell 26; ratio: the board's scale factor.
    static IndicatorPath Make(float y24, float y32, float x26, float ratio);
    // The middle of the piece tray.
    static engine::Vec3 Tray();
};

}  // namespace qx
