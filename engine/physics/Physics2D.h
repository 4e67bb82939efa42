#pragma once

#include <utility>
#include <vector>

#include "core/Math.h"
#include "core/Object.h"
#include "core/Runtime.h"
#include "frame/Engine.h"
#include "physics/Collider2D.h"

namespace engine {

// Per-runtime overlap detection between 2D areas. Each step compares every
// pair of enabled colliders of which at least one is a trigger and reports the
// pairs that began or stopped overlapping since the last step.
class Physics2D final : public RuntimeExtension {
  public:
    explicit Physics2D(Runtime&) {}
    static Physics2D& Get() {
        Engine::Ensure();
        return Runtime::Current().Extension<Physics2D>();
    }

    void Add(BoxCollider2D* c);
    void Remove(BoxCollider2D* c);
    void Step();

    // Colliders containing a world point, topmost (latest enabled) first.
    void OverlapPoint(Vec2 world, std::vector<BoxCollider2D*>& out) const;

  private:
    struct Pair {
        BoxCollider2D* a;
        BoxCollider2D* b;
        Ref<BoxCollider2D> refA, refB;
        bool Same(const Pair& o) const { return a == o.a && b == o.b; }
    };
    void Notify(BoxCollider2D* self, BoxCollider2D* other, bool enter);

    std::vector<BoxCollider2D*> colliders_;
    std::vector<Pair> previous_;
    std::vector<Pair> current_;
    std::vector<BoxCollider2D::Bounds> bounds_;
};

}  // namespace engine
