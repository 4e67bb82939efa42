/*
 * Holds the root objects in two lists, scene and persistent, and runs the lifecycle passes over
 * them. Start and destroy requests are queued as handles that read null once their target is gone,
 * and are worked off by RunStarts and FlushDestroyed at their own points in the frame. Update
 * passes walk the active objects and call only started, enabled components. All destruction goes
 * through DestroyNow, which sends the last callbacks before the memory is released.
 */
#include "core/SceneTree.h"

#include <algorithm>

namespace engine {
namespace {

GameObject* FindRootPath(const std::vector<std::unique_ptr<GameObject>>& roots,
                         std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (auto& root : roots) {
        if (root->name() != head || root->isDestroyPending()) continue;
        if (slash == std::string_view::npos) return root.get();
        // A miss under one root moves on to the next root with the same name: for "UI/Menu" with
        // two roots called "UI", the second is searched when the first has no "Menu".
        if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Visits every active object's components, in tree order, by index so that
// objects and components added during the walk are safe (they are appended).
template <class Fn>
void WalkActive(GameObject& object, Fn& fn) {
    // An inactive or doomed object ends the walk for its whole subtree, so its children need no
    // check of their parents.
    if (!object.activeSelf() || object.isDestroyPending()) return;
    for (size_t i = 0; i < object.componentCount(); ++i) fn(*object.GetComponentAt(i));
    for (size_t i = 0; i < object.childCount(); ++i) WalkActive(*object.GetChild(i), fn);
}

template <class Fn>
void WalkRoots(std::vector<std::unique_ptr<GameObject>>& roots, Fn fn) {
    for (size_t i = 0; i < roots.size(); ++i) WalkActive(*roots[i], fn);
}

}  // namespace

// Lets the scene tree call the protected lifecycle methods.
struct ComponentCalls {
    static void Start(Component& c) { c.Start(); }
    static void Update(Component& c) { c.Update(); }
    static void LateUpdate(Component& c) { c.LateUpdate(); }
    static void OnDisable(Component& c) { c.OnDisable(); }
    static void OnDestroy(Component& c) { c.OnDestroy(); }
};

SceneTree::~SceneTree() { Clear(); }

GameObject* SceneTree::Find(std::string_view path) const {
    // Scene objects win over persistent ones when both match the path.
    if (GameObject* found = FindRootPath(roots_, path)) return found;
    return FindRootPath(persistent_, path);
}

GameObject* SceneTree::FindAnywhere(std::string_view name) const {
    for (const auto* list : {&roots_, &persistent_})
        for (auto& root : *list) {
            if (root->isDestroyPending()) continue;
            if (root->name() == name) return root.get();
            if (GameObject* found = root->FindChild(name)) return found;
        }
    return nullptr;
}

bool SceneTree::IsPersistentRoot(const GameObject* object) const {
    return std::any_of(persistent_.begin(), persistent_.end(),
                       [object](const auto& p) { return p.get() == object; });
}

GameObject* SceneTree::AddRoot(std::unique_ptr<GameObject> object) {
    roots_.push_back(std::move(object));
    return roots_.back().get();
}

// Looks in both lists, since a root may be of either kind, and passes ownership to the caller;
// null means the object is not a root.
std::unique_ptr<GameObject> SceneTree::TakeRoot(GameObject* object) {
    for (auto* list : {&roots_, &persistent_}) {
        auto it = std::find_if(list->begin(), list->end(),
                               [object](const auto& r) { return r.get() == object; });
        if (it != list->end()) {
            std::unique_ptr<GameObject> taken = std::move(*it);
            list->erase(it);
            return taken;
        }
    }
    return nullptr;
}

void SceneTree::MakePersistent(GameObject* object) {
    auto it = std::find_if(roots_.begin(), roots_.end(),
                           [object](const auto& r) { return r.get() == object; });
    // Nothing happens for an object that is already persistent, as it is no longer among the scene
    // roots.
    if (it == roots_.end()) return;
    persistent_.push_back(std::move(*it));
    roots_.erase(it);
}

void SceneTree::QueueStart(Component* component) { pendingStarts_.emplace_back(component); }

void SceneTree::QueueDestroy(GameObject* object) { pendingDestroys_.emplace_back(object); }

void SceneTree::RunStarts() {
    // Components queued by a Start run in the same pass.
    for (size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* c = pendingStarts_[i].get();
        // A component disabled and enabled again before its first Start is queued twice; started_
        // makes the second entry do nothing.
        if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
        if (c->gameObject().isDestroyPending()) continue;
        c->started_ = true;
        ComponentCalls::Start(*c);
    }
    // A component that was disabled before it could start waits for its next enable.
    pendingStarts_.clear();
}

void SceneTree::RunUpdates() {
    WalkRoots(roots_, [](Component& c) {
        // A component added during this walk has not started yet, so it is passed over until
        // RunStarts has handled it in a later frame.
        if (c.started_ && c.enabled()) ComponentCalls::Update(c);
    });
    WalkRoots(persistent_, [](Component& c) {
        if (c.started_ && c.enabled()) ComponentCalls::Update(c);
    });
}

void SceneTree::RunLateUpdates() {
    WalkRoots(roots_, [](Component& c) {
        if (c.started_ && c.enabled()) ComponentCalls::LateUpdate(c);
    });
    WalkRoots(persistent_, [](Component& c) {
        if (c.started_ && c.enabled()) ComponentCalls::LateUpdate(c);
    });
}

void SceneTree::FlushDestroyed() {
    // OnDestroy may destroy more objects; keep going until the queue is empty.
    // The two queues trade their storage, so a steady frame allocates nothing.
    while (!pendingDestroys_.empty()) {
        // After the swap, requests made from OnDestroy land in the other vector, so the batch
        // being iterated is not reallocated; the outer loop picks them up next.
        destroyBatch_.swap(pendingDestroys_);
        for (auto& ref : destroyBatch_) {
            GameObject* object = ref.get();
            if (!object) continue;  // already gone with a destroyed parent
            // Detaching first moves ownership out of the parent's or the tree's list, and the
            // object is freed when DestroyNow returns.
            DestroyNow(object->DetachFromParent());
        }
        destroyBatch_.clear();
    }
}

void SceneTree::DestroyNow(std::unique_ptr<GameObject> object) {
    if (!object) return;
    struct Teardown {
        static void Disable(GameObject& o) {
            for (size_t i = 0; i < o.componentCount(); ++i) {
                Component& c = *o.GetComponentAt(i);
                // Only components whose OnEnable ran get OnDisable, and the flag is cleared first
                // to prevent a second call.
                if (c.enabledCalled_) {
                    c.enabledCalled_ = false;
                    ComponentCalls::OnDisable(c);
                }
            }
            for (size_t i = 0; i < o.childCount(); ++i) Disable(*o.GetChild(i));
        }
        static void Destroy(GameObject& o) {
            // Set here too because children and unloaded roots were not marked by
            // GameObject::Destroy; a call to it from OnDestroy is then ignored.
            o.destroyPending_ = true;
            for (size_t i = 0; i < o.componentCount(); ++i) {
                Component& c = *o.GetComponentAt(i);
                // A component that was never awake gets no OnDestroy. Its token expires only
                // afterwards, so handles to it still work inside the callback.
                if (c.awoken_) ComponentCalls::OnDestroy(c);
                c.Expire();
            }
            for (size_t i = 0; i < o.childCount(); ++i) Destroy(*o.GetChild(i));
            o.Expire();
        }
    };
    // Two full passes: the whole subtree receives OnDisable before any part of it receives
    // OnDestroy or loses its token.
    Teardown::Disable(*object);
    Teardown::Destroy(*object);
    // Objects created under it during OnDestroy go with it.
}

void SceneTree::UnloadScene() {
    std::vector<std::unique_ptr<GameObject>> old;
    // The list is emptied first, so a root created by a callback goes into the fresh list and does
    // not disturb this loop.
    old.swap(roots_);
    for (auto& root : old) DestroyNow(std::move(root));
    // Handles queued for roots that were just torn down read null here and are skipped.
    FlushDestroyed();
}

void SceneTree::Clear() {
    // Scene objects go before persistent ones, so their last callbacks can still find the
    // persistent objects.
    UnloadScene();
    std::vector<std::unique_ptr<GameObject>> old;
    old.swap(persistent_);
    for (auto& root : old) DestroyNow(std::move(root));
    FlushDestroyed();
    // Drops starts left in the queue so that they do not linger after the teardown.
    pendingStarts_.clear();
}

}  // namespace engine
