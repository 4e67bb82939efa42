#pragma once

namespace qx {

// The knob of a sliding settings switch: it sits at x = 100 when on and at
// x = -5 when off, and moves 20% of the remaining way on every fixed step,
// landing on its target once within half a unit.
struct SwitchSlide {
    static constexpr float ON_X = 100;
    static constexpr float OFF_X = -5;
    static constexpr float STEP_SECONDS = 0.02f;

    float x = OFF_X;
    int moving = 0;  // 0 still, 1 towards on, 2 towards off

    static float RestOf(bool on) { return on ? ON_X : OFF_X; }
    void Place(bool on) { x = RestOf(on), moving = 0; }
    void SlideTo(bool on) { moving = on ? 1 : 2; }
    // One fixed step; true while the knob still moves.
    bool Step() {
        if (moving == 0) return false;
        const float target = moving == 1 ? ON_X : OFF_X;
        x += (target - x) * 0.2f;
        if (target - x < 0.5f && x - target < 0.5f) x = target, moving = 0;
        return moving != 0;
    }
};

}  // namespace qx
