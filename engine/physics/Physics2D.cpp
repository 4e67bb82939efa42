/*
 * Keeps the list of enabled box colliders and tells trigger handlers when two of them start or
 * stop overlapping. Each Step collects the pairs that overlap now and compares them with those of
 * the step before: pairs that are gone get exits, new ones get enters. The new list then becomes
 * the reference for the next step. Removing a collider sends its exits at once instead of waiting
 * for a Step.
 */
#include "physics/Physics2D.h"

#include <algorithm>

#include "core/GameObject.h"

namespace engine {

// Takes the extremes of all four corners, so x0 <= x1 holds under rotation or negative scale too.
// An unscaled 1 x 1 box turned by 45 degrees gets bounds about 1.41 wide.
BoxCollider2D::Bounds BoxCollider2D::WorldBounds() const {
    const Transform& t = transform();
    const float hx = size.x * 0.5f, hy = size.y * 0.5f;
    const Vec3 corners[4] = {t.TransformPoint({offset.x - hx, offset.y - hy, 0}),
                             t.TransformPoint({offset.x + hx, offset.y - hy, 0}),
                             t.TransformPoint({offset.x + hx, offset.y + hy, 0}),
                             t.TransformPoint({offset.x - hx, offset.y + hy, 0})};
    Bounds b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Vec3& c : corners) {
        b.x0 = std::min(b.x0, c.x), b.y0 = std::min(b.y0, c.y);
        b.x1 = std::max(b.x1, c.x), b.y1 = std::max(b.y1, c.y);
    }
    return b;
}

void BoxCollider2D::OnEnable() {
    Physics2D::Get().Add(this);
}
void BoxCollider2D::OnDisable() {
    Physics2D::Get().Remove(this);
}

void Physics2D::Add(BoxCollider2D* c) {
    // A collider listed twice would be paired with itself in Step.
    if (std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end())
        colliders_.push_back(c);
}

void Physics2D::Remove(BoxCollider2D* c) {
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
    // The partner hears of the end now, while the leaving collider still exists
    // (it may be on its way to destruction).
    for (size_t i = 0; i < previous_.size();) {
        Pair p = previous_[i];
        if (p.a != c && p.b != c) {
            ++i;
            continue;
        }
        // Erased before the call, so a handler that disables the partner does not get this pair
        // reported again. The index stays put because the next pair moves into this slot.
        previous_.erase(previous_.begin() + static_cast<std::ptrdiff_t>(i));
        BoxCollider2D* other = p.a == c ? p.refB.get() : p.refA.get();
        if (other) Notify(other, c, false);
    }
}

void Physics2D::Notify(BoxCollider2D* self, BoxCollider2D* other, bool enter) {
    GameObject& object = self->gameObject();
    // The count is read on each pass, since a handler may change the component list.
    for (size_t i = 0; i < object.componentCount(); ++i) {
        Component* c = object.GetComponentAt(i);
        auto* handler = dynamic_cast<ITriggerHandler*>(c);
        if (!handler || !c->isActiveAndEnabled()) continue;
        if (enter)
            handler->OnTriggerEnter2D(*other);
        else
            handler->OnTriggerExit2D(*other);
    }
}

void Physics2D::Step() {
    current_.clear();
    bounds_.clear();
    // Computed once per collider and matched to colliders_ by index: ten colliders need 10
    // transforms for up to 45 pair tests.
    for (BoxCollider2D* c : colliders_) bounds_.push_back(c->WorldBounds());
    for (size_t i = 0; i < colliders_.size(); ++i)
        for (size_t j = i + 1; j < colliders_.size(); ++j) {
            BoxCollider2D* a = colliders_[i];
            BoxCollider2D* b = colliders_[j];
            // One trigger in the pair is enough.
            if (!a->isTrigger && !b->isTrigger) continue;
            if (!bounds_[i].Overlaps(bounds_[j])) continue;
            // Ordering by address gives a pair the same form in each step, even if the list order
            // has changed.
            if (b < a) std::swap(a, b);
            current_.push_back({a, b, a, b});
        }
    auto contains = [](const std::vector<Pair>& list, const Pair& p) {
        return std::any_of(list.begin(), list.end(), [&](const Pair& q) { return q.Same(p); });
    };
    // Exits first (a pair that stopped, or whose collider went away), then enters.
    for (const Pair& p : previous_) {
        if (contains(current_, p)) continue;
        BoxCollider2D* a = p.refA.get();
        BoxCollider2D* b = p.refB.get();
        if (a && b) {
            Notify(a, b, false);
            // The first handler may have destroyed either collider, so both references are read
            // again.
            if ((a = p.refA.get()) && (b = p.refB.get())) Notify(b, a, false);
        }
    }
    for (const Pair& p : current_) {
        if (contains(previous_, p)) continue;
        // Handlers called earlier in this step may have destroyed a collider, so the references
        // are checked before the raw pointers are used.
        if (p.refA && p.refB) Notify(p.a, p.b, true);
        if (p.refA && p.refB) Notify(p.b, p.a, true);
    }
    std::swap(previous_, current_);
}

void Physics2D::OverlapPoint(Vec2 world, std::vector<BoxCollider2D*>& out) const {
    out.clear();
    // Goes backwards, so the collider enabled last comes first. A point on the edge counts as
    // inside, while boxes that only touch do not overlap.
    for (auto it = colliders_.rbegin(); it != colliders_.rend(); ++it)
        if ((*it)->isActiveAndEnabled() && (*it)->WorldBounds().Contains(world)) out.push_back(*it);
}

}  // namespace engine
