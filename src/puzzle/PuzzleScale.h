#pragma once

#include "core/Component.h"
#include "core/Math.h"

namespace qx {

// The puzzle's scale from the display's shape: taller screens get a smaller
// board so that it keeps its margins. The pieces, the slots and the line
// effects read `ratio`.
class PuzzleScale : public engine::Component {
  public:
    static constexpr float kFrameFactor = 4.6f;  // the frame sprite is 1 / 4.6 of the board
    static constexpr float kDefaultRatio = 7;

    // The ratio for a canvas of `size` (width / height bands).
    static float RatioFor(engine::Vec2 size);

    // Reads "Canvas", sizes "bg" under "Canvas_bg" to a square covering it and
    // scales "Map" and "MapSquare". Returns the ratio.
    float CalcRatio();
    float ratio() const { return ratio_; }

  private:
    float ratio_ = kDefaultRatio;
};

}  // namespace qx
