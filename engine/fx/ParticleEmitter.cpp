/*
 * Simulates a cloud of particles in a vector and turns each visible one into a quad for the
 * canvas. Reserve makes room and seeds the random sequence, Play emits the burst, Simulate ages
 * and moves the living before adding what the rate owes, and Populate draws without changing any
 * particle. Emit keeps within the reserved room, so every path that adds particles needs Reserve
 * to have run first.
 */
#include "fx/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "core/GameObject.h"
#include "core/Runtime.h"

namespace engine {
namespace {

constexpr float kDegrees = 3.14159265f / 180.0f;

Color Blend(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

}  // namespace

void ParticleEmitter::Awake() {
    raycastTarget = false;
}

// The pool is made once the layout or the code has set its size.
void ParticleEmitter::Start() {
    Reserve();
    if (playOnAwake) Play();
}

void ParticleEmitter::Reserve() {
    maxParticles = std::max(0, maxParticles);
    // The vector only grows. Lowering maxParticles later takes effect through the limit in Emit,
    // not by freeing memory.
    if (particles_.capacity() < static_cast<size_t>(maxParticles))
        particles_.reserve(static_cast<size_t>(maxParticles));
    // A zero state would make xorshift return zero forever, so seed 0 becomes 1. Seeding happens
    // once: a second Play continues the sequence instead of repeating the first cloud.
    if (!seeded_) state_ = seed != 0 ? seed : 1, seeded_ = true;
}

void ParticleEmitter::Play() {
    Reserve();  // a layout or a test may have raised the pool size since waking
    emitting_ = true;
    emitTime_ = 0;
    rateDebt_ = 0;
    Emit(burst);
    // Without a rate or a duration the burst is all there is, and emitting ends here.
    if (rate <= 0 || duration <= 0) emitting_ = false;
}

void ParticleEmitter::Update() {
    const Time& time = Runtime::Current().time();
    Simulate(useUnscaledTime ? time.unscaledDeltaTime() : time.deltaTime());
}

void ParticleEmitter::Simulate(float dt) {
    if (dt <= 0) return;
    // Age and move; a dead particle takes the place of the last one.
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            p = particles_.back();
            particles_.pop_back();
            // The index stays, because the slot now holds the former last particle, which still
            // needs its step.
            continue;
        }
        p.velocity.y -= gravity * dt;
        if (drag > 0) {
            // Clamped at zero so that a long step stops the particle instead of reversing it: drag
            // 4 over 0.5 s would otherwise give a factor of -1.
            const float keep = std::max(0.0f, 1 - drag * dt);
            p.velocity = p.velocity * keep;
        }
        p.position = p.position + p.velocity * dt;
        p.rotation += p.spin * dt;
        ++i;
    }
    if (!emitting_) return;
    emitTime_ += dt;
    // The fraction is carried over so that slow rates still emit. At rate 30 and steps of 0.05 s,
    // 1.5 are owed: one is emitted now, 0.5 stays, and the next step emits two.
    rateDebt_ += rate * dt;
    const int due = static_cast<int>(rateDebt_);
    rateDebt_ -= static_cast<float>(due);
    Emit(due);
    if (emitTime_ >= duration) emitting_ = false;
}

void ParticleEmitter::Emit(int count) {
    // Keeping below the capacity means push_back never reallocates. If maxParticles was lowered
    // under the living count, room is negative and the loop doesn't run.
    const int pool = std::min(static_cast<int>(particles_.capacity()), maxParticles);
    const int room = pool - static_cast<int>(particles_.size());
    count = std::min(count, room);
    for (int i = 0; i < count; ++i) {
        Particle p;
        if (emitBox.x > 0 || emitBox.y > 0) {
            p.position = {Range(-0.5f, 0.5f) * emitBox.x, Range(-0.5f, 0.5f) * emitBox.y};
        } else if (emitRadius > 0) {
            const float a = Range(0, 360) * kDegrees;
            // The square root spreads particles evenly over the disc's area; a plain random radius
            // would crowd them at the centre.
            const float r = emitRadius * std::sqrt(Random01());
            p.position = {std::cos(a) * r, std::sin(a) * r};
        }
        // Half the spread lies on each side: direction 90 with spread 60 gives angles from 60 to
        // 120.
        const float angle = (direction + Range(-0.5f, 0.5f) * spread) * kDegrees;
        const float speed = Range(speedMin, speedMax);
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        // The minimum keeps the age / lifetime division in Populate away from zero.
        p.lifetime = std::max(0.001f, Range(lifetimeMin, lifetimeMax));
        p.rotation = Range(0, 360);
        p.spin = Range(spinMin, spinMax);
        p.size = Range(sizeMin, sizeMax);
        particles_.push_back(p);
    }
}

float ParticleEmitter::Random01() {
    // xorshift32: cheap, and the same cloud for the same seed on every target.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The upper 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
    return static_cast<float>(state_ >> 8) * (1.0f / 16777216.0f);
}

void ParticleEmitter::Populate(GraphicDrawContext& c) {
    if (particles_.empty()) return;
    c.blend = blend;
    const TextureId texture = sprite ? sprite->textureId() : 0;
    Vec2 uv0{0, 0}, uv1{1, 1};
    if (sprite) {
        const PixelRect px = sprite->rect();
        // uv0 belongs to the quad's top left corner and uv1 to its bottom right, matching the
        // corner order below.
        uv0 = sprite->UvOf(0, px.height);
        uv1 = sprite->UvOf(px.width, 0);
    }
    for (const Particle& p : particles_) {
        const float t = p.age / p.lifetime;
        const Color colour = c.Modulated(Blend(startColor, endColor, t));
        if (colour.a <= 0) continue;
        const float scale = (startScale + (endScale - startScale) * t) * p.size;
        const float hx = particleSize.x * 0.5f * scale, hy = particleSize.y * 0.5f * scale;
        const float cs = std::cos(p.rotation * kDegrees), sn = std::sin(p.rotation * kDegrees);
        // Rotates the corner offset about the particle's centre before projecting, so the spin
        // stays in the emitter's local space.
        auto corner = [&](float x, float y) {
            return c.Project({p.position.x + x * cs - y * sn, p.position.y + x * sn + y * cs});
        };
        DrawQuad q;
        q.corner[0] = corner(-hx, hy);
        q.corner[1] = corner(hx, hy);
        q.corner[2] = corner(hx, -hy);
        q.corner[3] = corner(-hx, -hy);
        q.uv[0] = uv0;
        q.uv[1] = {uv1.x, uv0.y};
        q.uv[2] = uv1;
        q.uv[3] = {uv0.x, uv1.y};
        q.top = colour;
        q.bottom = colour;
        q.texture = texture;
        q.clip = c.list().currentClip();
        q.blend = blend;
        c.list().AddQuad(q);
    }
}

}  // namespace engine
