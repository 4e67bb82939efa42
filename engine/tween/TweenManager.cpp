/*
 * Holds the strong references to root tweens and moves them forward once per Update. Killing only
 * marks a tween; entries leave the list in the sweep at the end of Update, so callbacks may add or
 * kill tweens while the list is being walked.
 */
#include "tween/TweenManager.h"

#include <algorithm>

#include "core/GameObject.h"
#include "frame/Engine.h"

namespace engine {

TweenManager& TweenManager::Get() {
    Engine::Ensure();
    return Runtime::Current().Extension<TweenManager>();
}

void TweenManager::Add(std::shared_ptr<Tween> tween) {
    if (tween) tweens_.push_back(std::move(tween));
}

void TweenManager::Update() {
    const Time& time = runtime_.time();
    // Tweens made during this pass start with the next one.
    const size_t count = tweens_.size();
    // Walks by index because a callback may call Add and reallocate the vector. The raw pointer
    // below stays good, as the tween itself does not move and its entry stays until the sweep.
    for (size_t i = 0; i < count; ++i) {
        Tween* t = tweens_[i].get();
        if (t->killed() || t->sequenced() || t->completed()) continue;
        if (t->TargetGone()) {
            t->Kill(false);
            continue;
        }
        t->Advance(t->ignoreTimeScale ? time.unscaledDeltaTime() : time.deltaTime());
        // A tween that ran out goes through Kill as well, unless one of its callbacks has already
        // killed it.
        if (t->completed() && !t->killed()) t->Kill(false);
    }
    // Keeps the survivors in creation order. Tweens taken into a sequence are dropped here too,
    // since the sequence advances them.
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                 [](const std::shared_ptr<Tween>& t) {
                                     return t->killed() || t->sequenced() || t->completed();
                                 }),
                  tweens_.end());
}

int TweenManager::Kill(const Object* target, bool complete) {
    // Without this, null would match the tweens that have no owner.
    if (!target) return 0;
    int n = 0;
    // Copy: completing a tween may start or kill others.
    const auto snapshot = tweens_;
    for (const auto& t : snapshot) {
        if (t->killed() || t->sequenced()) continue;
        // A game object also matches the tweens on its components, while a component matches only
        // those made for itself.
        if (t->target() == target || static_cast<const Object*>(t->targetObject()) == target) {
            t->Kill(complete);
            ++n;
        }
    }
    return n;
}

// Filters again because ended tweens can remain listed until the next sweep.
int TweenManager::activeCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) {
        return !t->killed() && !t->sequenced() && !t->completed() && !t->TargetGone();
    }));
}

}  // namespace engine
