#pragma once

#include <functional>
#include <sstream>
#include <string>

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Math.h"
#include "routine/Routine.h"
#include "routine/Scheduler.h"

namespace qx {

// Small stateless helpers for timing and movement that many screens use.
class ExFunctions {
public:
    template <class T>
    static void Log(const T& obj) { engine::Log::Info(ToText(obj)); }
    template <class T>
    static void LogWarning(const T& obj) { engine::Log::Warning(ToText(obj)); }
    template <class T>
    static void LogError(const T& obj) { engine::Log::Error(ToText(obj)); }

    // Runs `action` once after `delay` scaled seconds, unless `owner` is destroyed first.
    static engine::RoutineHandle Invoke(const engine::Object& owner, std::function<void()> action,
                                        float delay);

    // Moves `target` to `to` over `duration` with smoothstep easing, then snaps to
    // `to` and, with selfDestroy, removes the object. Owned by the target.
    static engine::RoutineHandle MoveTo(engine::GameObject& target, engine::Vec3 to,
                                        float duration, float delay, bool selfDestroy);
    static engine::Routine MoveToRoutine(engine::Ref<engine::GameObject> target, engine::Vec3 to,
                                         float duration, float delay, bool selfDestroy);

    // Scales `target` by `amount` over `duration` with smoothstep easing.
    static engine::RoutineHandle ChangeScale(engine::GameObject& target, float amount,
                                             float duration, float delay);
    static engine::Routine ChangeScaleRoutine(engine::Ref<engine::GameObject> target, float amount,
                                              float duration, float delay);

    // Smoothstep of elapsed / duration, clamped to 0..1.
    static float SmoothStep(float elapsed, float duration);

private:
    template <class T>
    static std::string ToText(const T& obj) {
        std::ostringstream out;
        out << obj;
        return out.str();
    }
};

}  // namespace qx
