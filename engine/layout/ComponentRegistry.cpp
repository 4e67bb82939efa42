/*
 * Maps component type names to functions that create and configure them, and reads the JSON fields
 * those functions ask for. A component is created on its object first and then configured through
 * a FieldReader. The reader notes each key it is asked for, so UnreadKeys is meaningful only after
 * configuration has finished. Object paths are resolved from the component's object or from the
 * layout's root.
 */
#include "layout/ComponentRegistry.h"

#include <map>

#include "layout/JsonRead.h"
#include "layout/Resources.h"

namespace engine {
namespace {

// The create function must be callable, as it is called without a test; the configure function may
// be empty.
struct Entry {
    ComponentRegistry::Create create;
    ComponentRegistry::Configure configure;
};

std::map<std::string, Entry>& Types() {
    static std::map<std::string, Entry> types;
    static bool registering = false;
    // The engine's types are added on first use. Register itself goes through this function while
    // the map is still empty, and the flag stops that from starting the registration again.
    if (types.empty() && !registering) {
        registering = true;
        RegisterEngineComponents();
        registering = false;
    }
    return types;
}

}  // namespace

// Records a key once, however often it is read. Readers are passed as const, yet they still keep
// this list.
void FieldReader::Take(const char* key) const {
    for (const std::string& k : taken_)
        if (k == key) return;
    taken_.emplace_back(key);
}

// Asking counts as reading, so a key that is only tested for is not reported as unread.
bool FieldReader::Has(const char* key) const {
    Take(key);
    return fields_.is_object() && fields_.contains(key);
}

// The pointer leads into the reader's JSON and is valid only while that lives unchanged. A key
// holding a JSON null still gives a pointer, not a null one.
const nlohmann::json* FieldReader::Value(const char* key) const {
    Take(key);
    if (!fields_.is_object()) return nullptr;
    auto it = fields_.find(key);
    return it == fields_.end() ? nullptr : &*it;
}

// Marks keys as known without reading them, for fields that are valid but not needed in every
// case.
void FieldReader::Declare(std::initializer_list<const char*> keys) const {
    for (const char* key : keys) Take(key);
}

std::vector<std::string> FieldReader::UnreadKeys() const {
    std::vector<std::string> unread;
    if (!fields_.is_object()) return unread;
    for (const auto& [key, value] : fields_.items()) {
        // "type" is left out of the result whether or not it was read.
        if (key == "type") continue;
        bool taken = false;
        for (const std::string& k : taken_) taken = taken || k == key;
        if (!taken) unread.push_back(key);
    }
    return unread;
}

// The key is recorded even when the fallback is returned, and the same holds for the typed readers
// below.
float FieldReader::Float(const char* key, float fallback) const {
    Take(key);
    return json_read::Float(fields_, key, fallback);
}
int FieldReader::Int(const char* key, int fallback) const {
    Take(key);
    return json_read::Int(fields_, key, fallback);
}
bool FieldReader::Bool(const char* key, bool fallback) const {
    Take(key);
    return json_read::Bool(fields_, key, fallback);
}
std::string FieldReader::String(const char* key, const std::string& fallback) const {
    Take(key);
    return json_read::String(fields_, key, fallback);
}
Vec2 FieldReader::Vector2(const char* key, Vec2 fallback) const {
    Take(key);
    return json_read::Vector2(fields_, key, fallback);
}
Vec3 FieldReader::Vector3(const char* key, Vec3 fallback) const {
    Take(key);
    return json_read::Vector3(fields_, key, fallback);
}
Color FieldReader::ColorValue(const char* key, Color fallback) const {
    Take(key);
    return json_read::ColorValue(fields_, key, fallback);
}

GameObject* FieldReader::Object(const char* key) const {
    const std::string path = String(key);
    // A missing or empty path gives null here, whereas ObjectAtPath would return the component's
    // own object for it.
    return path.empty() ? nullptr : ObjectAtPath(path);
}

// "../Box/Icon" steps to the parent and then looks for "Box/Icon" below it; "/Box" starts at the
// root, and "/" alone is the root. Only leading dots are handled here, and the rest goes to Find
// as it is.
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
    // The ".." steps went above the topmost object.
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

// Registering a name again replaces its functions. The engine's types are added before this entry,
// so a later registration can override one of them.
void ComponentRegistry::Register(const std::string& type, Create create, Configure configure) {
    Types()[type] = {std::move(create), std::move(configure)};
}

bool ComponentRegistry::Has(const std::string& type) {
    return Types().count(type) > 0;
}

// An unknown type gives null, which the caller has to handle.
Component* ComponentRegistry::CreateComponent(const std::string& type, GameObject& object) {
    auto& types = Types();
    auto it = types.find(type);
    return it == types.end() ? nullptr : it->second.create(object);
}

// Does nothing for an unknown type or one without a configure function.
void ComponentRegistry::ConfigureComponent(const std::string& type, Component& c,
                                           const FieldReader& fields) {
    auto& types = Types();
    if (auto it = types.find(type); it != types.end() && it->second.configure)
        it->second.configure(c, fields);
}

}  // namespace engine
