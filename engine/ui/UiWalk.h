#pragma once

#include "core/GameObject.h"

namespace engine {

// Calls fn(component) for every enabled component of type T on `object`.
template <class T, class Fn>
bool ForEachEnabled(const GameObject& object, Fn&& fn) {
    bool any = false;
    for (size_t i = 0; i < object.componentCount(); ++i) {
        Component* c = object.GetComponentAt(i);
        if (auto* t = dynamic_cast<T*>(c); t && c->enabled()) {
            fn(*t);
            any = true;
        }
    }
    return any;
}

// The first object from `object` up through its parents with an enabled component of type T.
template <class T>
GameObject* FindHandlerUpwards(GameObject* object) {
    for (GameObject* o = object; o; o = o->parent())
        if (ForEachEnabled<T>(*o, [](T&) {})) return o;
    return nullptr;
}

// Whether an object takes part in drawing and raycasts this frame.
inline bool IsShown(const GameObject& o) {
    return o.activeSelf() && !o.isDestroyPending();
}

}  // namespace engine
