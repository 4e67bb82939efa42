/*
 * Converts points, positions, scales and rotations between an object's own space and the world.
 * Nothing is cached: the methods recurse through ParentOf until an object has no parent, so a
 * changed ancestor shows at the next call, and the cost grows with depth.
 */
#include "core/Transform.h"

#include <cmath>
#include <numbers>

#include "core/GameObject.h"

namespace engine {
namespace {

Vec3 Rotate(Vec3 v, float degrees) {
    if (degrees == 0) return v;
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

const Transform* ParentOf(const Transform& t) {
    GameObject* parent = t.gameObject().parent();
    return parent ? &parent->transform() : nullptr;
}

}  // namespace

// Scale, then rotation, then offset; the inverse relies on this order. With scale 2, rotation 90
// and position (5, 0), the point (1, 0) becomes (2, 0), (0, 2), then (5, 2).
Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 scaled{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
    Vec3 p = Rotate(scaled, localRotation) + localPosition;
    const Transform* parent = ParentOf(*this);
    return parent ? parent->TransformPoint(p) : p;
}

// Undoes the outermost ancestor first, then this object's offset, rotation and scale.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Transform* parent = ParentOf(*this);
    Vec3 p = parent ? parent->InverseTransformPoint(world) : world;
    p = Rotate(p - localPosition, -localRotation);
    // An axis scaled to zero has no inverse; it yields 0 instead of infinity or NaN.
    auto safeDiv = [](float v, float s) { return s == 0 ? 0.0f : v / s; };
    return {safeDiv(p.x, localScale.x), safeDiv(p.y, localScale.y), safeDiv(p.z, localScale.z)};
}

Vec3 Transform::position() const {
    const Transform* parent = ParentOf(*this);
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 world) {
    const Transform* parent = ParentOf(*this);
    localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

Vec3 Transform::lossyScale() const {
    const Transform* parent = ParentOf(*this);
    Vec3 s = parent ? parent->lossyScale() : Vec3{1, 1, 1};
    return {s.x * localScale.x, s.y * localScale.y, s.z * localScale.z};
}

// A plain sum, not wrapped: 350 under a parent at 20 gives 370.
float Transform::rotation() const {
    const Transform* parent = ParentOf(*this);
    return (parent ? parent->rotation() : 0.0f) + localRotation;
}

}  // namespace engine
