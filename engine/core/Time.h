#pragma once

namespace engine {

// Frame times of the running game. The frame loop feeds it the real time that
// passed (the desktop measures it; tests choose it), and everything else reads it.
class Time {
public:
    // Frame times longer than this are clamped for the scaled delta (a stall
    // must not teleport animations).
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    void Advance(float realSeconds);

    float deltaTime() const { return deltaTime_; }                // scaled, clamped
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }  // as measured
    float smoothDeltaTime() const { return smoothDeltaTime_; }    // low-pass of deltaTime
    double time() const { return time_; }                         // scaled seconds since start
    double realtimeSinceStartup() const { return realtime_; }     // unscaled seconds
    long long frameCount() const { return frameCount_; }

    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

private:
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float smoothDeltaTime_ = 0;
    double time_ = 0;
    double realtime_ = 0;
    long long frameCount_ = 0;
    float timeScale_ = 1;
};

}  // namespace engine
