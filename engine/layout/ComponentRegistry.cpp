#include "layout/ComponentRegistry.h"

#include <map>

#include "layout/JsonRead.h"
#include "layout/Resources.h"

namespace engine {
namespace {

struct Entry {
    ComponentRegistry::Create create;
    ComponentRegistry::Configure configure;
};

std::map<std::string, Entry>& Types() {
    static std::map<std::string, Entry> types;
    static bool registering = false;
    if (types.empty() && !registering) {
        registering = true;
        RegisterEngineComponents();
        registering = false;
    }
    return types;
}

}  // namespace

float FieldReader::Float(const char* key, float fallback) const {
    return json_read::Float(fields_, key, fallback);
}
int FieldReader::Int(const char* key, int fallback) const {
    return json_read::Int(fields_, key, fallback);
}
bool FieldReader::Bool(const char* key, bool fallback) const {
    return json_read::Bool(fields_, key, fallback);
}
std::string FieldReader::String(const char* key, const std::string& fallback) const {
    return json_read::String(fields_, key, fallback);
}
Vec2 FieldReader::Vector2(const char* key, Vec2 fallback) const {
    return json_read::Vector2(fields_, key, fallback);
}
Vec3 FieldReader::Vector3(const char* key, Vec3 fallback) const {
    return json_read::Vector3(fields_, key, fallback);
}
Color FieldReader::ColorValue(const char* key, Color fallback) const {
    return json_read::ColorValue(fields_, key, fallback);
}

GameObject* FieldReader::Object(const char* key) const {
    const std::string path = String(key);
    return path.empty() ? nullptr : ObjectAtPath(path);
}

GameObject* FieldReader::ObjectAtPath(const std::string& path) const {
    GameObject* at = &object_;
    std::string_view rest = path;
    if (!rest.empty() && rest[0] == '/') {
        at = &root_;
        rest.remove_prefix(1);
    }
    // Leading "." and ".." steps, then a path of child names.
    while (at && !rest.empty()) {
        const size_t slash = rest.find('/');
        const std::string_view step = rest.substr(0, slash);
        if (step == "..")
            at = at->parent();
        else if (step != ".")
            break;
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    }
    if (!at) return nullptr;
    return rest.empty() ? at : at->Find(rest);
}

std::shared_ptr<Sprite> FieldReader::SpriteAt(const char* key) const {
    const std::string path = String(key);
    return path.empty() ? nullptr : Resources::LoadSprite(path);
}

std::shared_ptr<Font> FieldReader::FontAt(const char* key) const {
    const std::string path = String(key);
    return path.empty() ? nullptr : Resources::LoadFont(path);
}

void ComponentRegistry::Register(const std::string& type, Create create, Configure configure) {
    Types()[type] = {std::move(create), std::move(configure)};
}

bool ComponentRegistry::Has(const std::string& type) {
    return Types().count(type) > 0;
}

Component* ComponentRegistry::CreateComponent(const std::string& type, GameObject& object) {
    auto& types = Types();
    auto it = types.find(type);
    return it == types.end() ? nullptr : it->second.create(object);
}

void ComponentRegistry::ConfigureComponent(const std::string& type, Component& c,
                                           const FieldReader& fields) {
    auto& types = Types();
    if (auto it = types.find(type); it != types.end() && it->second.configure)
        it->second.configure(c, fields);
}

}  // namespace engine
