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

float FieldReader::Float(const char* key, float fallback) const { return json_read::Float(fields_, key, fallback); }
int FieldReader::Int(const char* key, int fallback) const { return json_read::Int(fields_, key, fallback); }
bool FieldReader::Bool(const char* key, bool fallback) const { return json_read::Bool(fields_, key, fallback); }
std::string FieldReader::String(const char* key, const std::string& fallback) const {
    return json_read::String(fields_, key, fallback);
}
Vec2 FieldReader::Vector2(const char* key, Vec2 fallback) const { return json_read::Vector2(fields_, key, fallback); }
Vec3 FieldReader::Vector3(const char* key, Vec3 fallback) const { return json_read::Vector3(fields_, key, fallback); }
Color FieldReader::ColorValue(const char* key, Color fallback) const {
    return json_read::ColorValue(fields_, key, fallback);
}

GameObject* FieldReader::Object(const char* key) const {
    const std::string path = String(key);
    return path.empty() ? nullptr : ObjectAtPath(path);
}

GameObject* FieldReader::ObjectAtPath(const std::string& path) const {
    if (path == ".") return &object_;
    if (!path.empty() && path[0] == '/') return path.size() == 1 ? &root_ : root_.Find(path.substr(1));
    GameObject* from = &object_;
    std::string_view rest = path;
    while (rest.substr(0, 3) == "../") {
        from = from ? from->parent() : nullptr;
        rest.remove_prefix(3);
    }
    if (!from) return nullptr;
    return rest.empty() ? from : from->Find(rest);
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

bool ComponentRegistry::Has(const std::string& type) { return Types().count(type) > 0; }

Component* ComponentRegistry::CreateComponent(const std::string& type, GameObject& object) {
    auto& types = Types();
    auto it = types.find(type);
    return it == types.end() ? nullptr : it->second.create(object);
}

void ComponentRegistry::ConfigureComponent(const std::string& type, Component& c, const FieldReader& fields) {
    auto& types = Types();
    if (auto it = types.find(type); it != types.end() && it->second.configure) it->second.configure(c, fields);
}

}  // namespace engine
