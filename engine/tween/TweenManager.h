#pragma once

#include <memory>
#include <vector>

#include "core/Runtime.h"
#include "tween/Tween.h"

namespace engine {

// Runs the root tweens of the runtime once per frame (after the components'
// Update), in creation order, and drops them when they end, are killed, or
// their target is destroyed.
class TweenManager final : public RuntimeExtension {
  public:
    explicit TweenManager(Runtime& runtime) : runtime_(runtime) {}
    static TweenManager& Get();

    void Add(std::shared_ptr<Tween> tween);
    void Update();

    // Kills the root tweens of a target object or component; returns how many.
    int Kill(const Object* target, bool complete);
    // Tweens still running (root ones: sequence children count with their sequence).
    int activeCount() const;

  private:
    Runtime& runtime_;
    std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace engine
