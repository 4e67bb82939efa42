#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "core/Runtime.h"
#include "layout/SceneManager.h"

namespace e2e {

// Steps frames until `done`; the server answers from other threads, so the
// wait is bounded by a generous real deadline.
inline void StepUntil(engine::Runtime& runtime, const std::function<bool()>& done, const std::string& what,
                      std::chrono::seconds limit = std::chrono::seconds(60)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline)
            << "waited in vain for " << what << " in " << engine::SceneManager::activeSceneName();
        runtime.Step(1.0f / 60);
        std::this_thread::yield();
    }
}

}  // namespace e2e
