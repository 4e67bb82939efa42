#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameObject.h"
#include "core/Math.h"
#include "render/Font.h"
#include "render/Sprite.h"

namespace engine {

// The fields of one component in a layout file, with lenient readers and
// lookups of the objects, components and resources they name. Object paths
// are relative to the component's object ("Viewport/Content"); a leading '/'
// starts at the root of the file, each leading "../" goes one parent up.
// Every key asked for counts as known; the loader warns about the others, so
// a reader that looks into json() itself declares the keys it takes.
class FieldReader {
  public:
    FieldReader(const nlohmann::json& fields, GameObject& object, GameObject& fileRoot)
        : fields_(fields), object_(object), root_(fileRoot) {}

    const nlohmann::json& json() const { return fields_; }
    GameObject& object() const { return object_; }
    bool Has(const char* key) const;
    // The raw value of a key, or null.
    const nlohmann::json* Value(const char* key) const;
    void Declare(std::initializer_list<const char*> keys) const;
    // Keys of the fields no reader asked for ("type" is always known).
    std::vector<std::string> UnreadKeys() const;

    float Float(const char* key, float fallback) const;
    int Int(const char* key, int fallback) const;
    bool Bool(const char* key, bool fallback) const;
    std::string String(const char* key, const std::string& fallback = {}) const;
    Vec2 Vector2(const char* key, Vec2 fallback) const;
    Vec3 Vector3(const char* key, Vec3 fallback) const;
    Color ColorValue(const char* key, Color fallback) const;

    GameObject* Object(const char* key) const;
    GameObject* ObjectAtPath(const std::string& path) const;
    template <class T>
    T* Component(const char* key) const {
        GameObject* o = Object(key);
        return o ? o->GetComponent<T>() : nullptr;
    }
    std::shared_ptr<Sprite> SpriteAt(const char* key) const;
    std::shared_ptr<Font> FontAt(const char* key) const;

  private:
    void Take(const char* key) const;

    const nlohmann::json& fields_;
    GameObject& object_;
    GameObject& root_;
    mutable std::vector<std::string> taken_;
};

// Component types by the name layout files give them ("Image", "Button",
// "GameScript"). The engine registers its own; the game registers its
// components the same way. Loading first adds every component of a file, then
// configures them, so a field may name a component anywhere in the file.
class ComponentRegistry {
  public:
    using Create = std::function<Component*(GameObject&)>;
    using Configure = std::function<void(Component&, const FieldReader&)>;

    static void Register(const std::string& type, Create create, Configure configure);

    template <class T>
    static void Register(const std::string& type,
                         std::function<void(T&, const FieldReader&)> configure = {}) {
        Register(
            type, [](GameObject& o) -> Component* { return o.AddComponent<T>(); },
            [configure](Component& c, const FieldReader& f) {
                if (configure) configure(static_cast<T&>(c), f);
            });
    }

    static bool Has(const std::string& type);
    static Component* CreateComponent(const std::string& type, GameObject& object);
    static void ConfigureComponent(const std::string& type, Component& component,
                                   const FieldReader& fields);
};

// Registers the engine's own components (called once, on first use of the registry).
void RegisterEngineComponents();

}  // namespace engine
