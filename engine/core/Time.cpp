#include "core/Time.h"

#include <algorithm>

namespace engine {

void Time::Advance(float realSeconds) {
    realSeconds = std::max(0.0f, realSeconds);
    ++frameCount_;
    unscaledDeltaTime_ = realSeconds;
    realtime_ += realSeconds;
    deltaTime_ = std::min(realSeconds, kMaximumDeltaTime) * timeScale_;
    time_ += deltaTime_;
    // The first frame has no history; afterwards a light low-pass filter keeps
    // one long frame from jolting what moves by the smoothed step.
    smoothDeltaTime_ = frameCount_ == 1 ? deltaTime_ : smoothDeltaTime_ * 0.8f + deltaTime_ * 0.2f;
}

}  // namespace engine
