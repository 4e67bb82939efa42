#pragma once

#include "core/GameObject.h"

namespace qx {

// For the Awake of a component that lives for the whole run: the first one
// becomes `instance` and its object outlives scene loads; a later copy (the
// same object in the next scene's layout) removes its object and answers false.
template <class T>
bool ClaimPersistentInstance(T*& instance, T& self) {
    if (instance && instance != &self) {
        engine::GameObject::Destroy(&self.gameObject());
        return false;
    }
    instance = &self;
    engine::GameObject::DontDestroyOnLoad(&self.gameObject());
    return true;
}

}  // namespace qx
