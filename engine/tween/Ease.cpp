/*
 * Maps linear progress to eased progress and turns curve names into enum values. Evaluate settles
 * the two ends itself and passes only what lies between to Raw, which picks the formula; the
 * longer bounce and elastic curves have helpers of their own. ParseEase matches a name against a
 * table whose positions are the numeric values of Ease. Nothing here keeps changing state, so
 * calls do not depend on one another.
 */
#include "tween/Ease.h"

#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Sets how far the back curves overshoot: InBack dips to about -0.1 near t = 0.42.
constexpr float kBack = 1.70158f;

// Four parabolas that meet at 1. After the first, each branch shifts t to the centre of its arc
// before squaring: t = 0.5 becomes about -0.045, giving 0.0156 + 0.75 = 0.7656.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}

float InElastic(float t) {
    // The formula misses 0 at the start by about -0.0005, so the ends are returned directly.
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
}

float OutElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
}

float InOutElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    constexpr float c = 2 * kPi / 4.5f;
    // Both halves give 0.5 at t = 0.5, so the curve has no jump there.
    return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                    : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c)) / 2 + 1;
}

float Raw(Ease e, float t) {
    switch (e) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1 - std::pow(1 - t, 4.0f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
        case Ease::InBack:
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            // Each half is scaled by 1/2, so the larger constant keeps the dip near -0.1.
            constexpr float c = kBack * 1.525f;
            return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c + 1) * 2 * t - c)) / 2
                            : (std::pow(2 * t - 2, 2.0f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
        }
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            return InOutElastic(t);
        case Ease::InBounce:
            // OutBounce mirrored in both time and value.
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only when e matches no enumerator.
    return t;
}

}  // namespace

float Evaluate(Ease e, float t) {
    // Clamping also keeps the circular curves from taking the root of a negative number.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return Raw(e, t);
}

bool ParseEase(const char* name, Ease& out) {
    // Must stay in the order of the enumerators in Ease.h: "outquad" at index 5 is Ease::OutQuad.
    static const char* const kNames[] = {
        "linear",     "insine",       "outsine",    "inoutsine", "inquad",
        "outquad",    "inoutquad",    "incubic",    "outcubic",  "inoutcubic",
        "inquart",    "outquart",     "inoutquart", "incirc",    "outcirc",
        "inoutcirc",  "inback",       "outback",    "inoutback", "inelastic",
        "outelastic", "inoutelastic", "inbounce",   "outbounce", "inoutbounce"};
    std::string lower;
    // A null name leaves the string empty, which matches no entry.
    for (const char* p = name; p && *p; ++p)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
    for (size_t i = 0; i < sizeof(kNames) / sizeof(kNames[0]); ++i)
        if (lower == kNames[i]) {
            out = static_cast<Ease>(i);
            return true;
        }
    // out keeps its previous value here.
    return false;
}

}  // namespace engine
