/*
 * Turns layout JSON into a tree of inactive game objects, then configures and activates it.
 * BuildNode recurses through nodes and templates, creating objects and components and noting the
 * unfinished work in a Build: component fields still to be read, the active state wanted for
 * objects, and the documents those fields point into. Overrides edit that record before any
 * component is configured. Finish then reads the fields and switches objects on, so it has to run
 * after the last BuildNode, while the Build and the source JSON are still alive.
 */
#include "layout/SceneLoader.h"

#include <string>
#include <vector>

#include "core/GameObject.h"
#include "core/Log.h"
#include "layout/ComponentRegistry.h"
#include "layout/JsonRead.h"
#include "layout/Resources.h"
#include "ui/RectTransform.h"

namespace engine {
namespace {

using nlohmann::json;
namespace jr = json_read;

// Bounds the recursion, so a template that includes itself ends in an error. Only entering a
// template adds one; plain children keep their parent's depth.
constexpr int kMaxTemplateDepth = 16;

// A component that exists but is not configured yet. `fields` is borrowed: it points into the
// caller's JSON, a loaded template or a merged copy, the last two held by Build::keepAlive.
struct PendingComponent {
    Component* component;
    const json* fields;
    std::string type;
    GameObject* object;
    // Handed to the FieldReader and used as the start of the object's path in warnings.
    GameObject* fileRoot;
    std::string file;  // the scene or template that declared it
    // Keys an instance's overrides set, with the file those overrides are in.
    std::vector<std::pair<std::string, std::string>> overriddenKeys;
};

// The work of one load, shared by all levels of the recursion. A parent's activation entry comes
// before those of its descendants, and Finish relies on that order.
struct Build {
    std::vector<PendingComponent> components;
    std::vector<std::pair<GameObject*, bool>> activation;  // objects to switch on at the end
    std::vector<std::shared_ptr<const json>> keepAlive;    // templates whose fields are pending
};

// "Canvas/Header/Text_title": from the file's root (named) down to `o`.
std::string PathInFile(const GameObject& o, const GameObject& root) {
    std::string path = o.name();
    // The parent check also ends the walk at a scene root, should `root` not be among the
    // ancestors.
    for (const GameObject* at = &o; at != &root && at->parent();) {
        at = at->parent();
        path = at->name() + "/" + path;
    }
    return path;
}

// Changes the recorded state, not the object, which stays inactive until Finish.
void SetActivation(Build& build, GameObject* o, bool active) {
    for (auto& [object, on] : build.activation)
        if (object == o) on = active;
}

// Leaves `min` and `max` untouched for an unknown name, so ApplyRect goes on with the anchors the
// object already has.
bool AnchorPreset(const std::string& name, Vec2& min, Vec2& max) {
    struct Preset {
        const char* name;
        Vec2 min, max;
    };
    static const Preset kPresets[] = {
        {"center", {0.5f, 0.5f}, {0.5f, 0.5f}},
        {"stretch", {0, 0}, {1, 1}},
        {"top", {0.5f, 1}, {0.5f, 1}},
        {"bottom", {0.5f, 0}, {0.5f, 0}},
        {"left", {0, 0.5f}, {0, 0.5f}},
        {"right", {1, 0.5f}, {1, 0.5f}},
        {"top-left", {0, 1}, {0, 1}},
        {"top-right", {1, 1}, {1, 1}},
        {"bottom-left", {0, 0}, {0, 0}},
        {"bottom-right", {1, 0}, {1, 0}},
        {"top-stretch", {0, 1}, {1, 1}},
        {"bottom-stretch", {0, 0}, {1, 0}},
        {"left-stretch", {0, 0}, {0, 1}},
        {"right-stretch", {1, 0}, {1, 1}},
        {"middle-stretch", {0, 0.5f}, {1, 0.5f}},
        {"center-stretch", {0.5f, 0}, {0.5f, 1}},
    };
    for (const auto& p : kPresets)
        if (name == p.name) return min = p.min, max = p.max, true;
    return false;
}

// Keys left out fall back to the present values, except the size of a stretched axis. That lets
// the same code place a new object and adjust one that a template has already placed.
void ApplyRect(GameObject& o, const json& r) {
    RectTransform& rt = RectTransform::Ensure(o);
    Vec2 min = rt.anchorMin(), max = rt.anchorMax();
    if (auto preset = jr::String(r, "anchors"); !preset.empty() && !AnchorPreset(preset, min, max))
        Log::Warning("Unknown anchor preset \"" + preset + "\" on " + o.name());
    // The preset is only the default for the explicit keys: "top-stretch" with "anchorMin": [0.1,
    // 1] gives anchors (0.1, 1) to (1, 1).
    min = jr::Vector2(r, "anchorMin", min);
    max = jr::Vector2(r, "anchorMax", max);
    rt.SetAnchors(min, max);
    // A stretched axis spans its anchors exactly unless a size says otherwise.
    if (!r.contains("size")) {
        // For "top-stretch" the x anchors are 0 and 1, so the width becomes 0; both y anchors are
        // 1, so the height is kept.
        Vec2 size = rt.sizeDelta();
        if (min.x != max.x) size.x = 0;
        if (min.y != max.y) size.y = 0;
        rt.SetSizeDelta(size);
    }
    rt.SetPivot(jr::Vector2(r, "pivot", rt.pivot()));
    rt.SetSizeDelta(jr::Vector2(r, "size", rt.sizeDelta()));
    rt.SetAnchoredPosition(jr::Vector2(r, "pos", rt.anchoredPosition()));
    // The file gives four insets, and the right and top ones are negated for the upper corner:
    // [10, 20, 30, 40] becomes (10, 20) and (-30, -40). Anything but an array of four is ignored
    // without a warning.
    if (auto it = r.find("offsets"); it != r.end() && it->is_array() && it->size() == 4) {
        float v[4] = {0, 0, 0, 0};
        for (size_t i = 0; i < 4; ++i) jr::AsFloat((*it)[i], v[i]);
        rt.SetOffsets({v[0], v[1]}, {-v[2], -v[3]});
    }
    Transform& t = o.transform();
    // The file sets x and y only; the z scale is carried over.
    const Vec2 scale = jr::Vector2(r, "scale", {t.localScale.x, t.localScale.y});
    t.localScale = {scale.x, scale.y, t.localScale.z};
    t.localRotation = jr::Float(r, "rotation", t.localRotation);
}

// Keys left out keep their present values, so an override can move a template's object without
// resetting its scale.
void ApplyTransform(GameObject& o, const json& t) {
    Transform& tr = o.transform();
    tr.localPosition = jr::Vector3(t, "position", tr.localPosition);
    tr.localRotation = jr::Float(t, "rotation", tr.localRotation);
    tr.localScale = jr::Vector3(t, "scale", tr.localScale);
}

// Declared ahead because BuildNode and AddComponentsAndChildren call each other.
GameObject* BuildNode(const json& node, GameObject* parent, GameObject* fileRoot,
                      const std::string& file, Build& build, int depth);

void AddComponentsAndChildren(const json& node, GameObject& o, GameObject& fileRoot,
                              const std::string& file, Build& build, int depth) {
    if (auto comps = node.find("components"); comps != node.end() && comps->is_array()) {
        for (const json& c : *comps) {
            const std::string type = jr::String(c, "type");
            Component* component =
                type.empty() ? nullptr : ComponentRegistry::CreateComponent(type, o);
            // A missing or unknown type drops this one component; the rest of the node is still
            // built.
            if (!component) {
                Log::Warning("Unknown component type \"" + type + "\" on " + o.name());
                continue;
            }
            // `&c` points into the node's document, not at a copy, so that document has to outlive
            // Finish.
            build.components.push_back({component, &c, type, &o, &fileRoot, file, {}});
        }
    }
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (const json& child : *children) BuildNode(child, &o, &fileRoot, file, build, depth);
}

// Merges an override's fields key by key over the first pending component of
// `type` on `target`, before it is configured.
void OverrideComponent(GameObject& target, const std::string& type, const json& fields,
                       const std::string& where, const std::string& file, Build& build) {
    for (PendingComponent& p : build.components) {
        if (p.object != &target || p.type != type) continue;
        // Merged in a copy, because the template's JSON is cached and shared with later instances.
        // {"text": "A", "size": 20} overridden by {"size": 54} gives {"text": "A", "size": 54}; a
        // nested value is replaced whole.
        auto merged = std::make_shared<json>(*p.fields);
        for (const auto& [key, value] : fields.items()) {
            (*merged)[key] = value;
            p.overriddenKeys.emplace_back(key, file);
        }
        build.keepAlive.push_back(merged);
        // An outer file's override of the same component starts from this merged copy, so the
        // outermost value wins.
        p.fields = merged.get();
        return;
    }
    Log::Warning("Override " + where + ": the object has no " + type + " component");
}

// Name, rect and transform change the object at once, while "active" and "components" edit the
// queued work that Finish carries out. A known key whose value has the wrong type also reaches the
// last branch and is reported as unknown.
void ApplyOverride(GameObject& target, const json& changes, const std::string& where,
                   const std::string& file, Build& build) {
    for (const auto& [key, value] : changes.items()) {
        if (key == "active" && value.is_boolean()) {
            SetActivation(build, &target, value.get<bool>());
        } else if (key == "name" && value.is_string()) {
            target.SetName(value.get<std::string>());
        } else if (key == "rect" && value.is_object()) {
            ApplyRect(target, value);
        } else if (key == "transform" && value.is_object()) {
            ApplyTransform(target, value);
        } else if (key == "components" && value.is_object()) {
            for (const auto& [type, fields] : value.items()) {
                if (fields.is_object())
                    OverrideComponent(target, type, fields, where, file, build);
                else
                    Log::Warning("Override " + where + ": the fields of " + type +
                                 " are not an object");
            }
        } else {
            Log::Warning("Unknown override key \"" + key + "\" " + where);
        }
    }
}

// An instance's "overrides": changes to the objects inside its template, by
// path from the template's root ("" is the root). Every path is looked up
// before any change, so a renamed object does not hide the ones after it.
void ApplyOverrides(const json& node, GameObject& instance, const std::string& templatePath,
                    const std::string& file, Build& build) {
    auto overrides = node.find("overrides");
    if (overrides == node.end()) return;
    if (!overrides->is_object()) {
        Log::Warning("The overrides of template " + templatePath + " in " + file +
                     " are not an object");
        return;
    }
    struct Target {
        GameObject* object;
        const json* changes;
        std::string where;
    };
    std::vector<Target> targets;
    for (const auto& [path, changes] : overrides->items()) {
        std::string where = "of \"" + path + "\" in template " + templatePath + " (in " + file + ")";
        // Runs before this instance gets its own name or overrides, so paths use the names the
        // template gave its objects.
        GameObject* target = path.empty() ? &instance : instance.Find(path);
        if (!target)
            Log::Warning("Override " + where + ": no such object");
        else if (!changes.is_object())
            Log::Warning("Override " + where + " is not an object");
        else
            targets.push_back({target, &changes, std::move(where)});
    }
    for (const Target& t : targets) ApplyOverride(*t.object, *t.changes, t.where, file, build);
}

// Returns the node's object, or null if the node or its template cannot be built. A null
// `fileRoot` marks the top node of a file, whose object becomes the root itself. For a template
// node the inner call makes the object and this level then changes it, so the instance's keys
// apply over the template's.
GameObject* BuildNode(const json& node, GameObject* parent, GameObject* fileRoot,
                      const std::string& file, Build& build, int depth) {
    if (!node.is_object()) {
        Log::Warning("Skipping a layout node that is not an object");
        return nullptr;
    }
    GameObject* o = nullptr;
    GameObject* root = fileRoot;
    const std::string templatePath = jr::String(node, "template");
    if (!templatePath.empty()) {
        if (depth >= kMaxTemplateDepth) {
            Log::Error("Templates nest too deeply at " + templatePath);
            return nullptr;
        }
        auto tpl = Resources::LoadTemplate(templatePath);
        if (!tpl) return nullptr;
        // Queued components point into this document, so it is held for as long as the Build.
        build.keepAlive.push_back(tpl);
        // The null root makes the template's top object its own file root, so its paths start
        // there wherever the instance is placed.
        o = BuildNode(*tpl, parent, nullptr, templatePath, build, depth + 1);
        if (!o) return nullptr;
        // Comes before the node's own name, active and rect, so those win over a "" override of
        // the same setting.
        ApplyOverrides(node, *o, templatePath, file, build);
        if (auto name = jr::String(node, "name"); !name.empty()) o->SetName(name);
    } else {
        o = GameObject::Create(jr::String(node, "name", "GameObject"), parent);
    }
    if (!root) root = o;
    const bool isTemplateRoot = !templatePath.empty();
    // Built inactive; switched on once everything is configured.
    if (!isTemplateRoot) {
        build.activation.push_back({o, jr::Bool(node, "active", true)});
        // Has to come before the components are added, so that they join an inactive object.
        o->SetActive(false);
    } else if (node.contains("active")) {
        // The inner call has already queued this object, so its entry is changed rather than a
        // second one added. Without the key the template's choice stands.
        SetActivation(build, o, jr::Bool(node, "active", true));
    }
    // "rect" wins when both keys are present. With neither, a template's root keeps the placement
    // made by the inner call.
    if (auto r = node.find("rect"); r != node.end() && r->is_object())
        ApplyRect(*o, *r);
    else if (auto t = node.find("transform"); t != node.end() && t->is_object())
        ApplyTransform(*o, *t);
    else if (!isTemplateRoot && parent && RectTransform::Of(*parent))
        RectTransform::Ensure(*o);
    AddComponentsAndChildren(node, *o, *root, file, build, depth);
    return o;
}

// Has to run after the component is configured, because only then does the reader know which keys
// were taken.
void WarnUnreadKeys(const PendingComponent& p, const FieldReader& reader) {
    for (const std::string& key : reader.UnreadKeys()) {
        std::string where = p.file;
        // No break on a match: outer files record their overrides later, so the last match names
        // the file whose value was used.
        for (const auto& [overridden, file] : p.overriddenKeys)
            if (overridden == key) where = file + " (an override of " + p.file + ")";
        Log::Warning("Unknown key \"" + key + "\" of " + p.type + " on " +
                     PathInFile(*p.object, *p.fileRoot) + " in " + where);
    }
}

// Configures all components before the first object is switched on. For entries Canvas, Header,
// Text the switching order is Text, Header, Canvas; an entry recorded as false stays inactive.
// `result` is only passed through and may be null.
GameObject* Finish(Build& build, GameObject* result) {
    for (auto& p : build.components) {
        const FieldReader reader(*p.fields, *p.object, *p.fileRoot);
        ComponentRegistry::ConfigureComponent(p.type, *p.component, reader);
        WarnUnreadKeys(p, reader);
    }
    // Innermost first, so an object wakes only once its whole subtree is ready.
    for (auto it = build.activation.rbegin(); it != build.activation.rend(); ++it)
        if (it->second) it->first->SetActive(true);
    return result;
}

}  // namespace

// Pointers into `node` are used only until Finish returns, so the caller need not keep it
// afterwards.
GameObject* SceneLoader::InstantiateJson(const json& node, GameObject* parent,
                                         std::string_view source) {
    Build build;
    GameObject* o = BuildNode(node, parent, nullptr, std::string(source), build, 0);
    return Finish(build, o);
}

// Depth starts at 1 because the document is itself a template.
GameObject* SceneLoader::Instantiate(std::string_view templatePath, GameObject* parent) {
    auto tpl = Resources::LoadTemplate(templatePath);
    if (!tpl) return nullptr;
    Build build;
    build.keepAlive.push_back(tpl);
    GameObject* o = BuildNode(*tpl, parent, nullptr, std::string(templatePath), build, 1);
    return Finish(build, o);
}

// The roots share one Build, so no object wakes before all of them are built and configured. A
// node that fails is skipped and not counted: three nodes, one with a missing template, give 2.
int SceneLoader::BuildScene(const json& scene, std::string_view source) {
    auto objects = scene.find("objects");
    if (objects == scene.end() || !objects->is_array()) return 0;
    Build build;
    const std::string file(source);
    int n = 0;
    for (const json& node : *objects)
        if (BuildNode(node, nullptr, nullptr, file, build, 0)) ++n;
    Finish(build, nullptr);
    return n;
}

}  // namespace engine
