/*
 * Keeps the object tree's ownership and turns changes of active state into component callbacks. A
 * parent holds its children through unique_ptr and the SceneTree holds the roots, so moving an
 * object means handing that pointer from one list to another. Creation, activation and
 * re-parenting all meet in ActivateComponent and DeactivateComponent, whose per-component flags
 * keep Awake single and OnEnable paired with OnDisable. Start and destruction are not run here but
 * queued on the tree.
 */
#include "core/GameObject.h"

#include <algorithm>

#include "core/Runtime.h"
#include "core/SceneTree.h"

namespace engine {

GameObject::GameObject(std::string name, SceneTree& tree)
    : name_(std::move(name)), tree_(tree), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    SceneTree& tree = parent ? parent->tree_ : Runtime::Current().scene();
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), tree));
    // The raw pointer is taken before ownership moves into the parent's list or the tree, because
    // `object` is empty afterwards.
    GameObject* raw = object.get();
    if (parent) {
        object->parent_ = parent;
        parent->children_.push_back(std::move(object));
    } else {
        tree.AddRoot(std::move(object));
    }
    return raw;
}

// Marks and queues only: the object stays linked and keeps its memory until
// SceneTree::FlushDestroyed. The flag makes a repeated call harmless and lets the name lookups
// skip the object in the meantime.
void GameObject::Destroy(GameObject* object) {
    if (!object || object->destroyPending_) return;
    object->destroyPending_ = true;
    object->tree_.QueueDestroy(object);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    while (object->parent_) object = object->parent_;  // the whole tree goes with its root
    object->tree_.MakePersistent(object);
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

bool GameObject::isPersistent() const {
    const GameObject* root = this;
    while (root->parent_) root = root->parent_;
    return tree_.IsPersistentRoot(root);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Under an inactive parent the effective state cannot change, so only the flag is stored and
    // no callbacks run. The flag has to be set before ApplyActivation, since ActivateComponent
    // asks activeInHierarchy() before it calls OnEnable.
    const bool parentActive = !parent_ || parent_->activeInHierarchy();
    activeSelf_ = active;
    if (parentActive) ApplyActivation(active);
}

void GameObject::PropagateActivation(bool nowActive) {
    if (!activeSelf_) return;  // this subtree stays inactive whatever the parent does
    ApplyActivation(nowActive);
}

void GameObject::ApplyActivation(bool nowActive) {
    // Walks by index because a callback may add components and reallocate the vector, which would
    // invalidate iterators.
    for (size_t i = 0; i < components_.size(); ++i) {
        if (nowActive)
            ActivateComponent(*components_[i]);
        else
            DeactivateComponent(*components_[i]);
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->PropagateActivation(nowActive);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // The back pointer comes first, as Awake may already use gameObject() or transform(). On an
    // inactive object Awake waits until ApplyActivation reaches the component.
    component->gameObject_ = this;
    Component& c = *component;
    components_.push_back(std::move(component));
    if (activeInHierarchy()) ActivateComponent(c);
}

void GameObject::ActivateComponent(Component& c) {
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    // Checked after Awake, which may itself have disabled the component or deactivated the object.
    // enabledCalled_ is set before OnEnable, so if OnEnable disables its own component,
    // DeactivateComponent still sees the flag and sends the matching OnDisable.
    if (c.enabled_ && !c.enabledCalled_ && c.IsAlive() && activeInHierarchy()) {
        c.enabledCalled_ = true;
        c.OnEnable();
        if (!c.started_) tree_.QueueStart(&c);
    }
}

void GameObject::DeactivateComponent(Component& c) {
    if (!c.enabledCalled_) return;
    // Cleared before the callback so that a nested deactivation from OnDisable returns early
    // instead of calling it twice.
    c.enabledCalled_ = false;
    c.OnDisable();
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    for (GameObject* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // Both the active state and the world position depend on the parent chain, so they are read
    // before the object is unlinked.
    const bool wasActive = activeInHierarchy();
    const Vec3 world = transform_.position();
    std::unique_ptr<GameObject> self = DetachFromParent();
    parent_ = parent;
    // Without a parent the object joins the scene's roots, so a child taken out of a persistent
    // tree becomes part of the current scene.
    if (parent)
        parent->children_.push_back(std::move(self));
    else
        tree_.AddRoot(std::move(self));
    if (worldPositionStays) transform_.SetPosition(world);
    // Callbacks run only when the move changed the effective state: going from an active parent to
    // an inactive one sends OnDisable, while a move between two active parents sends nothing.
    const bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) PropagateActivation(nowActive);
}

// Hands ownership to the caller. Letting the result go out of scope destroys the object and
// everything below it.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    if (!parent_) return tree_.TakeRoot(this);
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& c) { return c.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return self;
}

size_t GameObject::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return i;
    return 0;
}

void GameObject::SetSiblingIndex(size_t index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const size_t from = GetSiblingIndex();
    // The index is the final position, counted after removal: with A, B, C, D, moving A to 2
    // leaves B, C, D and inserts to give B, C, A, D. Larger indexes are cut to the last place.
    index = std::min(index, siblings.size() - 1);
    std::unique_ptr<GameObject> self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void GameObject::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->children_.size() - 1);
}

// Takes one path segment per turn: "a/b" looks for child "a", then continues with "b" from there.
// The first match at each level is final, with no return to a later sibling of the same name. An
// empty path gives this object itself.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current) {
        const size_t slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& child : current->children_)
            if (child->name_ == head && !child->destroyPending_) {
                next = child.get();
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (auto& child : children_) {
        // A child waiting for destruction hides its whole subtree from the search.
        if (child->destroyPending_) continue;
        if (child->name_ == name) return child.get();
        if (GameObject* found = child->FindChild(name)) return found;
    }
    return nullptr;
}

Transform& Component::transform() const { return gameObject_->transform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On an inactive object only the flag changes; ActivateComponent reads it when the object
    // becomes active.
    if (!gameObject_ || !gameObject_->activeInHierarchy()) return;
    if (enabled)
        gameObject_->ActivateComponent(*this);
    else
        gameObject_->DeactivateComponent(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

}  // namespace engine
