#pragma once

namespace engine {

// The usual easing curves, in / out / in-out, plus linear.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The eased value of t in 0..1. Every curve gives 0 at 0 and 1 at 1 exactly;
// back and elastic overshoot in between.
float Evaluate(Ease ease, float t);

// Reads "OutQuad", "inOutBack", "linear" ...; false if unknown.
bool ParseEase(const char* name, Ease& out);

}  // namespace engine
