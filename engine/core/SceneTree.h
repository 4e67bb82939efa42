#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/GameObject.h"

namespace engine {

// The roots of the current scene and of the persistent objects, and the
// per-frame walk over their components.
class SceneTree {
public:
    SceneTree() = default;
    ~SceneTree();
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    // Finds by path from the roots: "Canvas/Popup_setting/Btn_exit". The first
    // name matches a root (scene roots first, then persistent ones).
    GameObject* Find(std::string_view path) const;
    // First object anywhere with that name.
    GameObject* FindAnywhere(std::string_view name) const;

    size_t rootCount() const { return roots_.size(); }
    GameObject* GetRoot(size_t index) const { return roots_[index].get(); }
    size_t persistentCount() const { return persistent_.size(); }
    GameObject* GetPersistent(size_t index) const { return persistent_[index].get(); }
    bool IsPersistentRoot(const GameObject* object) const;

    // Destroys every non-persistent root at once (used when a new scene loads).
    void UnloadScene();
    // Destroys everything, persistent objects included.
    void Clear();

    // Frame phases, called by the runtime.
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void FlushDestroyed();

private:
    friend class GameObject;

    GameObject* AddRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> TakeRoot(GameObject* object);
    void MakePersistent(GameObject* object);
    void QueueStart(Component* component);
    void QueueDestroy(GameObject* object);
    void DestroyNow(std::unique_ptr<GameObject> object);

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<std::unique_ptr<GameObject>> persistent_;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<GameObject>> pendingDestroys_;
    std::vector<Ref<GameObject>> destroyBatch_;  // the batch being destroyed
};

}  // namespace engine
