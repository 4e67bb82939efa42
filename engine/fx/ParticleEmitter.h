#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Math.h"
#include "render/Sprite.h"
#include "ui/Graphic.h"

namespace engine {

// A pool of short-lived sprites drawn by a canvas: a burst when played (and an
// optional steady rate), each particle flying out at a random speed and angle,
// pulled by gravity, its colour and scale blended from start to end over its
// lifetime. The pool is sized once (`maxParticles`) when the emitter wakes up;
// playing, updating and drawing never allocate, and a burst larger than the
// free room is cut to it. The pool is made when the layout has been read, or
// else when the emitter starts or first plays. Positions are in the emitter's local space, so a
// moving or scaled parent carries the whole cloud.
class ParticleEmitter final : public Graphic {
  public:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
        float rotation = 0;  // degrees
        float spin = 0;      // degrees per second
        float size = 1;      // size factor drawn at random per particle
    };

    std::shared_ptr<Sprite> sprite;
    int maxParticles = 64;
    int burst = 16;          // particles emitted at once by Play()
    float rate = 0;          // further particles per second while emitting
    float duration = 0;      // how long the rate runs after Play()
    float lifetimeMin = 0.5f, lifetimeMax = 1.0f;
    float speedMin = 50, speedMax = 150;  // local units per second
    float direction = 90;    // degrees, 0 = +x, 90 = up
    float spread = 360;      // full cone width in degrees around the direction
    float gravity = 0;       // local units per second squared, pulling down
    float drag = 0;          // fraction of the speed lost per second
    float spinMin = 0, spinMax = 0;
    float sizeMin = 1, sizeMax = 1;  // random factor on the particle size
    Vec2 particleSize{16, 16};       // local units at scale 1
    float emitRadius = 0;            // particles start anywhere in this disc
    Vec2 emitBox{0, 0};              // ... or this box (width, height), if set
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    float startScale = 1, endScale = 0;
    BlendMode blend = BlendMode::Additive;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    std::uint32_t seed = 1;

    // Makes the pool of `maxParticles` now (the layout reader calls it, so an
    // emitter made from a template has its pool before its first frame).
    void Reserve();
    // Emits the burst and starts the rate for `duration`.
    void Play();
    // Stops emitting; living particles finish their lives.
    void Stop() { emitting_ = false; }
    // Removes every particle at once.
    void Clear() { particles_.clear(); }
    // Advances the particles by `dt` seconds (the frame calls it with its step).
    void Simulate(float dt);

    int aliveCount() const { return static_cast<int>(particles_.size()); }
    // The pool's size: how many particles can live at once.
    int capacity() const { return std::min(static_cast<int>(particles_.capacity()), maxParticles); }
    bool isEmitting() const { return emitting_; }
    // Whether anything is left to show or emit.
    bool isAlive() const { return emitting_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }

    void Populate(GraphicDrawContext& context) override;
    bool HitTest(Vec2) const override { return false; }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void Emit(int count);
    float Random01();
    float Range(float lo, float hi) { return lo + (hi - lo) * Random01(); }

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float emitTime_ = 0;
    float rateDebt_ = 0;
    std::uint32_t state_ = 1;
    bool seeded_ = false;
};

}  // namespace engine
