#pragma once

#include "core/Object.h"

namespace engine {

class GameObject;
class Transform;

// Behaviour attached to a GameObject. The engine calls, in this order:
//   Awake       once, when the component is added to an active object (or when
//               its object first becomes active)
//   OnEnable    each time it becomes active and enabled
//   Start       once, before its first Update
//   Update      every frame while active and enabled
//   LateUpdate  every frame, after every Update and after the routines
//   OnDisable   each time it stops being active and enabled
//   OnDestroy   once, when its object is destroyed (after OnDisable)
class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Active in the hierarchy and enabled: the component receives updates.
    bool isActiveAndEnabled() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class SceneTree;
    friend struct ComponentCalls;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable has run without a matching OnDisable
};

}  // namespace engine
