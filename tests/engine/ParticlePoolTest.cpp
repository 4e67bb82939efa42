// The pooled particle emitter: bursts fit the pool, particles live their
// lifetime under gravity with colour and scale blended over it, and a steady
// stream of bursts allocates nothing once the pool exists.
#include <gtest/gtest.h>

#include <cmath>

#include "AllocationCounter.h"
#include "core/GameObject.h"
#include "core/Runtime.h"
#include "frame/Engine.h"
#include "fx/ParticleEmitter.h"
#include "render/Screen.h"
#include "render/null/NullRenderer.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;

// One emitter on a canvas, set up without chance: the minimum and maximum of lifetime and speed
// are equal, so age, fall and colour can be worked out by hand. Tests may change the settings
// before they call Play.
struct EmitterScene {
    EmitterScene() {
        Screen::SetSize(1080, 1920);
        Engine::Ensure().SetBackend(&backend);
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* object = GameObject::Create("Emitter", canvas);
        RectTransform::Ensure(*object).SetSizeDelta({0, 0});
        emitter = object->AddComponent<ParticleEmitter>();
        // Off, so that the tests can step a first frame without particles and choose the moment of
        // emission themselves.
        emitter->playOnAwake = false;
        emitter->maxParticles = 8;
        emitter->burst = 20;
        emitter->lifetimeMin = emitter->lifetimeMax = 0.5f;
        emitter->speedMin = emitter->speedMax = 0;
        emitter->gravity = 100;
        emitter->startColor = {1, 0, 0, 1};
        emitter->endColor = {0, 0, 1, 0};
        emitter->startScale = 2;
        emitter->endScale = 0;
    }
    // Members are destroyed in reverse order, so the backend goes before the runtime. The engine
    // therefore has to let go of it here, and the objects are cleared while both still exist.
    ~EmitterScene() {
        Engine::Ensure().SetBackend(nullptr);
        runtime.scene().Clear();
    }

    Runtime runtime;
    NullRenderer backend;
    ParticleEmitter* emitter = nullptr;
};

TEST(ParticlePoolTest, ABurstFillsThePoolAndTheParticlesLiveTheirLifetime) {
    EmitterScene s;
    s.runtime.Step(kFrame);
    s.emitter->Play();
    EXPECT_EQ(s.emitter->aliveCount(), 8) << "a burst of 20 is cut to the pool of 8";
    EXPECT_EQ(s.emitter->capacity(), 8);

    // Half way through their life: fallen under gravity, half blended, drawn.
    for (int i = 0; i < 15; ++i) s.runtime.Step(kFrame);
    const ParticleEmitter::Particle& p = s.emitter->particles().front();
    // Fifteen frames are 0.25 s, so a particle that started at rest has reached -100 * 0.25 = -25.
    EXPECT_NEAR(p.velocity.y, -100 * 0.25f, 0.5f);
    // The exact fall would be half of 100 * 0.25 * 0.25, about 3.1 units; the bound of 2 leaves
    // room for the error of stepwise integration.
    EXPECT_LT(p.position.y, -2.0f);
    EXPECT_EQ(s.backend.quadCount(), 8u);
    const DrawQuad& quad = s.runtime.Extension<Engine>().lastDrawList().quads.back();
    EXPECT_EQ(quad.blend, BlendMode::Additive);
    // At 0.25 s of a 0.5 s life, red falling from 1, blue rising from 0 and alpha falling from 1
    // all meet at 0.5.
    EXPECT_NEAR(quad.top.r, 0.5f, 0.05f);
    EXPECT_NEAR(quad.top.b, 0.5f, 0.05f);
    EXPECT_NEAR(quad.top.a, 0.5f, 0.05f);
    // Opposite corners are measured because the diagonal of a square stays the same at any
    // rotation. A side of 16 gives about 22.6.
    const float diagonal = std::hypot(quad.corner[2].x - quad.corner[0].x,
                                      quad.corner[2].y - quad.corner[0].y);
    EXPECT_NEAR(diagonal, 16.0f * std::sqrt(2.0f), 1.5f)
        << "scale 1 half way from 2 to 0, whatever the rotation";

    // Together with the 15 frames above this makes 31, one more than the 30 that fill 0.5 s, so
    // rounding at the exact boundary does not decide the result.
    for (int i = 0; i < 16; ++i) s.runtime.Step(kFrame);
    EXPECT_EQ(s.emitter->aliveCount(), 0);
    EXPECT_FALSE(s.emitter->isAlive());
    EXPECT_EQ(s.backend.quadCount(), 0u);
}

TEST(ParticlePoolTest, ARateEmitsForItsDurationWithinThePool) {
    EmitterScene s;
    s.emitter->burst = 0;
    s.emitter->rate = 60;  // one a frame
    s.emitter->duration = 0.1f;
    // Five seconds outlast the 30 frames below, so the alive count equals the number emitted. Six
    // also stays under the pool of 8, so the duration is the limit tested, not the pool.
    s.emitter->lifetimeMin = s.emitter->lifetimeMax = 5;
    s.runtime.Step(kFrame);
    s.emitter->Play();
    for (int i = 0; i < 30; ++i) s.runtime.Step(kFrame);
    EXPECT_EQ(s.emitter->aliveCount(), 6) << "six frames' worth in 0.1 s";
    EXPECT_FALSE(s.emitter->isEmitting());
}

TEST(ParticlePoolTest, BurstsAgainAndAgainAllocateNothing) {
    EmitterScene s;
    // A round lasts 20 frames, about 0.33 s of a 0.5 s life. The second burst thus finds 40
    // particles alive and only 24 more fit.
    s.emitter->maxParticles = 64;
    s.emitter->burst = 40;
    s.runtime.Step(kFrame);
    auto round = [&s] {
        s.emitter->Play();  // while the last burst still lives: the pool fills up
        for (int i = 0; i < 20; ++i) s.runtime.Step(kFrame);
    };
    for (int i = 0; i < 3; ++i) round();  // the draw list reaches its size

    // A counter that saw no allocations would let the equality below pass without proving
    // anything.
    ASSERT_TRUE(qxtest::CounterCountsAllocations());
    const long before = qxtest::AllocationCount();
    for (int i = 0; i < 5; ++i) round();
    EXPECT_EQ(qxtest::AllocationCount(), before);
    EXPECT_EQ(s.emitter->capacity(), 64);
}

}  // namespace
