#pragma once

#include "core/GameObject.h"
#include "core/Runtime.h"

namespace qx {

// The first component of type T anywhere in the running scene or among the
// objects that outlive scenes, shown or not.
template <class T>
T* FindInScene() {
    auto& scene = engine::Runtime::Current().scene();
    for (size_t i = 0; i < scene.rootCount(); ++i)
        if (T* found = scene.GetRoot(i)->GetComponentInChildren<T>(true)) return found;
    for (size_t i = 0; i < scene.persistentCount(); ++i)
        if (T* found = scene.GetPersistent(i)->GetComponentInChildren<T>(true)) return found;
    return nullptr;
}

}  // namespace qx
