#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Component.h"
#include "core/Object.h"
#include "core/Transform.h"

namespace engine {

class SceneTree;

// A named node of the object tree. It owns its children and its components.
// Create objects with GameObject::Create; remove them with Destroy, which takes
// effect at the end of the frame so that nothing iterating the tree meets a freed node.
class GameObject final : public Object {
public:
    // A new active object under `parent`, or a root of the current scene.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // Deferred removal of the object, its children and its components.
    static void Destroy(GameObject* object);
    // Moves a root object into the persistent set that survives scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    GameObject* parent() const { return parent_; }
    // Re-parents; null makes it a root of the scene it belongs to. With
    // worldPositionStays the world position is kept, otherwise the local one.
    void SetParent(GameObject* parent, bool worldPositionStays = false);
    size_t childCount() const { return children_.size(); }
    GameObject* GetChild(size_t index) const { return children_[index].get(); }
    // Position among the siblings (drawing order of UI follows it).
    size_t GetSiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsLastSibling();

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool isPersistent() const;
    bool isDestroyPending() const { return destroyPending_; }

    // Path of child names below this object, "Layout/Btn_nextLevel"; null if absent.
    GameObject* Find(std::string_view path) const;
    // First descendant (depth first, in sibling order) with that name.
    GameObject* FindChild(std::string_view name) const;
    // The component of type T on the object at `path` below this one, or null.
    template <class T>
    T* FindComponent(std::string_view path) const {
        GameObject* o = Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        return found;
    }

    // This object's component or the first one found among its descendants.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
    }

    size_t componentCount() const { return components_.size(); }
    Component* GetComponentAt(size_t index) const { return components_[index].get(); }

private:
    friend class SceneTree;
    friend class Component;

    GameObject(std::string name, SceneTree& tree);

    void Attach(std::unique_ptr<Component> component);
    void ActivateComponent(Component& c);
    void DeactivateComponent(Component& c);
    void PropagateActivation(bool nowActive);
    void ApplyActivation(bool nowActive);
    std::unique_ptr<GameObject> DetachFromParent();

    std::string name_;
    SceneTree& tree_;
    Transform transform_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool destroyPending_ = false;
};

}  // namespace engine
