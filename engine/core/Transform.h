#pragma once

#include "core/Math.h"

namespace engine {

class GameObject;

// Placement of an object relative to its parent: position, rotation about z
// (degrees, counter-clockwise) and scale. World values walk up the parents.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vec3 localPosition{};
    float localRotation = 0;
    Vec3 localScale{1, 1, 1};

    GameObject& gameObject() const { return owner_; }

    Vec3 position() const;             // world position
    void SetPosition(Vec3 world);      // keeps the parent, changes localPosition
    Vec3 lossyScale() const;           // product of the scales up the tree
    float rotation() const;            // world rotation about z

    Vec3 TransformPoint(Vec3 local) const;         // local -> world
    Vec3 InverseTransformPoint(Vec3 world) const;  // world -> local

private:
    GameObject& owner_;
};

}  // namespace engine
