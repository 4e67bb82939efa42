/*
 * Moves a value through a list of points, either along a path or, with offsets_, as swings around
 * the start. Capture reads the start value and stores in shares_ the part of the eased time at
 * which each point is reached; Apply finds the leg holding the eased time and blends between its
 * ends. Capture must therefore run before Apply.
 */
#include <algorithm>
#include <cmath>

#include "tween/ValueTween.h"

namespace engine {
namespace {

float Length(Vec3 v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the curve between them.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    auto f = [&](float a, float b, float c, float d) {
        return 0.5f * ((2 * b) + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 +
                       (-a + 3 * b - 3 * c + d) * t3);
    };
    return {f(p0.x, p1.x, p2.x, p3.x), f(p0.y, p1.y, p2.y, p3.y), f(p0.z, p1.z, p2.z, p3.z)};
}

}  // namespace

Vec3 KeyframeTween::Point(int i) const {
    // Key 0 is the start; offsets are added to it.
    const int last = static_cast<int>(keys_.size());
    // Lets the curve ask for neighbours past either end: on leg 1, Point(-1) is the start again.
    i = std::clamp(i, 0, last);
    if (i == 0) return start_;
    return offsets_ ? start_ + keys_[static_cast<size_t>(i - 1)]
                    : keys_[static_cast<size_t>(i - 1)];
}

void KeyframeTween::Capture() {
    start_ = get_();
    const int n = static_cast<int>(keys_.size());
    shares_.assign(static_cast<size_t>(n) + 1, 0.0f);
    if (n == 0) return;
    if (offsets_) {
        // Vibrations: equal time per swing.
        for (int i = 1; i <= n; ++i) shares_[static_cast<size_t>(i)] = static_cast<float>(i) / n;
        return;
    }
    // Paths: time in proportion to the length of each leg, for an even speed.
    float total = 0;
    for (int i = 1; i <= n; ++i) {
        total += Length(Point(i) - Point(i - 1));
        shares_[static_cast<size_t>(i)] = total;
    }
    // Legs of length 3 and 1 give shares 0, 0.75 and 1. If the path has no length, time is split
    // evenly instead of dividing by zero.
    for (int i = 1; i <= n; ++i)
        shares_[static_cast<size_t>(i)] =
            total > 0 ? shares_[static_cast<size_t>(i)] / total : static_cast<float>(i) / n;
}

void KeyframeTween::Apply(float eased, int) {
    const int n = static_cast<int>(keys_.size());
    if (n == 0) return;
    if (eased >= 1) {
        set_(Point(n));
        return;
    }
    int leg = 1;
    while (leg < n && shares_[static_cast<size_t>(leg)] < eased) ++leg;
    // With shares 0, 0.75 and 1, eased 0.9 lies in leg 2 and t is 0.15 / 0.25 = 0.6.
    const float a = shares_[static_cast<size_t>(leg - 1)], b = shares_[static_cast<size_t>(leg)];
    const float t = b > a ? std::clamp((eased - a) / (b - a), 0.0f, 1.0f) : 1.0f;
    if (offsets_) {
        // Ease in and out of every swing so the motion reverses smoothly.
        const float s = 0.5f - 0.5f * std::cos(t * 3.14159265f);
        set_(Lerp(Point(leg - 1), Point(leg), s));
    } else if (smooth) {
        set_(CatmullRom(Point(leg - 2), Point(leg - 1), Point(leg), Point(leg + 1), t));
    } else {
        set_(Lerp(Point(leg - 1), Point(leg), t));
    }
}

}  // namespace engine
