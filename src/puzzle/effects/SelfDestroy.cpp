/*
 * Destroys its object on request, or once the frame times added up since its first update reach a
 * positive lifetime.
 */
#include "puzzle/effects/SelfDestroy.h"

#include "core/GameObject.h"
#include "core/Runtime.h"

namespace qx {

void SelfDestroy::DestroyThis() {
    engine::GameObject::Destroy(&gameObject());
}

void SelfDestroy::Update() {
    if (lifetime <= 0) return;
    age_ += engine::Runtime::Current().time().deltaTime();
    if (age_ >= lifetime) DestroyThis();
}

}  // namespace qx
