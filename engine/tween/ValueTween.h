#pragma once

#include <functional>
#include <vector>

#include "core/Math.h"
#include "tween/Tween.h"

namespace engine {

// Exact at both ends (t = 0 gives a, t = 1 gives b), so tweens land on their values.
inline float Lerp(float a, float b, float t) {
    return a * (1 - t) + b * t;
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)};
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
inline Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
inline Color operator+(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline Color operator-(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
inline Color operator*(Color a, float s) {
    return {a.r * s, a.g * s, a.b * s, a.a * s};
}

// A value read from and written to its owner through a getter and a setter,
// moved from its value at the start (or a given `from`) to `to`.
template <class T>
class ValueTween final : public Tween {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(Getter get, Setter set, T to)
        : get_(std::move(get)), set_(std::move(set)), to_(to) {}

    // The end is start + `to` instead of `to`.
    bool relative = false;
    // Start from this value instead of the current one.
    void From(T from) { from_ = from, hasFrom_ = true; }
    // Adjusts the captured start/end once (rotations take the short way round).
    std::function<void(T& from, T& to)> adjust;

  protected:
    void Capture() override {
        if (!hasFrom_) from_ = get_();
        end_ = relative ? from_ + to_ : to_;
        if (adjust) adjust(from_, end_);
    }
    void Apply(float eased, int loopIndex) override {
        T base = from_;
        if (loopType == LoopType::Incremental)
            base = from_ + (end_ - from_) * static_cast<float>(loopIndex);
        set_(loopType == LoopType::Incremental ? Lerp(base, base + (end_ - from_), eased)
                                               : Lerp(from_, end_, eased));
    }

  private:
    Getter get_;
    Setter set_;
    T to_;
    T from_{};
    T end_{};
    bool hasFrom_ = false;
};

// Moves through offsets from the start value (punches, shakes) or through
// absolute points (paths): keyframes at equal shares of the duration, eased
// smoothly between. Offset tweens end exactly where they began.
class KeyframeTween final : public Tween {
  public:
    using Getter = std::function<Vec3()>;
    using Setter = std::function<void(Vec3)>;

    KeyframeTween(Getter get, Setter set, std::vector<Vec3> keys, bool offsets)
        : get_(std::move(get)), set_(std::move(set)), keys_(std::move(keys)), offsets_(offsets) {}

    // Linear paths interpolate straight; smooth ones use Catmull-Rom curves.
    bool smooth = false;

  protected:
    void Capture() override;
    void Apply(float eased, int loopIndex) override;

  private:
    Vec3 Point(int i) const;
    Getter get_;
    Setter set_;
    std::vector<Vec3> keys_;
    bool offsets_;
    Vec3 start_{};
    std::vector<float> shares_;  // cumulative share of the duration at each key
};

}  // namespace engine
