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

constexpr int kMaxTemplateDepth = 16;

struct PendingComponent {
    Component* component;
    const json* fields;
    std::string type;
    GameObject* object;
    GameObject* fileRoot;
};

struct Build {
    std::vector<PendingComponent> components;
    std::vector<std::pair<GameObject*, bool>> activation;  // objects to switch on at the end
    std::vector<std::shared_ptr<const json>> keepAlive;    // templates whose fields are pending
};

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

void ApplyRect(GameObject& o, const json& r) {
    RectTransform& rt = RectTransform::Ensure(o);
    Vec2 min = rt.anchorMin(), max = rt.anchorMax();
    if (auto preset = jr::String(r, "anchors"); !preset.empty() && !AnchorPreset(preset, min, max))
        Log::Warning("Unknown anchor preset \"" + preset + "\" on " + o.name());
    min = jr::Vector2(r, "anchorMin", min);
    max = jr::Vector2(r, "anchorMax", max);
    rt.SetAnchors(min, max);
    // A stretched axis spans its anchors exactly unless a size says otherwise.
    if (!r.contains("size")) {
        Vec2 size = rt.sizeDelta();
        if (min.x != max.x) size.x = 0;
        if (min.y != max.y) size.y = 0;
        rt.SetSizeDelta(size);
    }
    rt.SetPivot(jr::Vector2(r, "pivot", rt.pivot()));
    rt.SetSizeDelta(jr::Vector2(r, "size", rt.sizeDelta()));
    rt.SetAnchoredPosition(jr::Vector2(r, "pos", rt.anchoredPosition()));
    if (auto it = r.find("offsets"); it != r.end() && it->is_array() && it->size() == 4) {
        float v[4] = {0, 0, 0, 0};
        for (size_t i = 0; i < 4; ++i) jr::AsFloat((*it)[i], v[i]);
        rt.SetOffsets({v[0], v[1]}, {-v[2], -v[3]});
    }
    Transform& t = o.transform();
    const Vec2 scale = jr::Vector2(r, "scale", {t.localScale.x, t.localScale.y});
    t.localScale = {scale.x, scale.y, t.localScale.z};
    t.localRotation = jr::Float(r, "rotation", t.localRotation);
}

void ApplyTransform(GameObject& o, const json& t) {
    Transform& tr = o.transform();
    tr.localPosition = jr::Vector3(t, "position", tr.localPosition);
    tr.localRotation = jr::Float(t, "rotation", tr.localRotation);
    tr.localScale = jr::Vector3(t, "scale", tr.localScale);
}

GameObject* BuildNode(const json& node, GameObject* parent, GameObject* fileRoot, Build& build,
                      int depth);

void AddComponentsAndChildren(const json& node, GameObject& o, GameObject& fileRoot, Build& build,
                              int depth) {
    if (auto comps = node.find("components"); comps != node.end() && comps->is_array()) {
        for (const json& c : *comps) {
            const std::string type = jr::String(c, "type");
            Component* component =
                type.empty() ? nullptr : ComponentRegistry::CreateComponent(type, o);
            if (!component) {
                Log::Warning("Unknown component type \"" + type + "\" on " + o.name());
                continue;
            }
            build.components.push_back({component, &c, type, &o, &fileRoot});
        }
    }
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (const json& child : *children) BuildNode(child, &o, &fileRoot, build, depth);
}

GameObject* BuildNode(const json& node, GameObject* parent, GameObject* fileRoot, Build& build,
                      int depth) {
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
        build.keepAlive.push_back(tpl);
        o = BuildNode(*tpl, parent, nullptr, build, depth + 1);
        if (!o) return nullptr;
        if (auto name = jr::String(node, "name"); !name.empty()) o->SetName(name);
    } else {
        o = GameObject::Create(jr::String(node, "name", "GameObject"), parent);
    }
    if (!root) root = o;
    const bool isTemplateRoot = !templatePath.empty();
    // Built inactive; switched on once everything is configured.
    if (!isTemplateRoot) {
        build.activation.push_back({o, jr::Bool(node, "active", true)});
        o->SetActive(false);
    } else if (node.contains("active")) {
        for (auto& [object, active] : build.activation)
            if (object == o) active = jr::Bool(node, "active", true);
    }
    if (auto r = node.find("rect"); r != node.end() && r->is_object())
        ApplyRect(*o, *r);
    else if (auto t = node.find("transform"); t != node.end() && t->is_object())
        ApplyTransform(*o, *t);
    else if (!isTemplateRoot && parent && RectTransform::Of(*parent))
        RectTransform::Ensure(*o);
    AddComponentsAndChildren(node, *o, *root, build, depth);
    return o;
}

GameObject* Finish(Build& build, GameObject* result) {
    for (auto& p : build.components) {
        const FieldReader reader(*p.fields, *p.object, *p.fileRoot);
        ComponentRegistry::ConfigureComponent(p.type, *p.component, reader);
    }
    // Innermost first, so an object wakes only once its whole subtree is ready.
    for (auto it = build.activation.rbegin(); it != build.activation.rend(); ++it)
        if (it->second) it->first->SetActive(true);
    return result;
}

}  // namespace

GameObject* SceneLoader::InstantiateJson(const json& node, GameObject* parent) {
    Build build;
    GameObject* o = BuildNode(node, parent, nullptr, build, 0);
    return Finish(build, o);
}

GameObject* SceneLoader::Instantiate(std::string_view templatePath, GameObject* parent) {
    auto tpl = Resources::LoadTemplate(templatePath);
    if (!tpl) return nullptr;
    Build build;
    build.keepAlive.push_back(tpl);
    GameObject* o = BuildNode(*tpl, parent, nullptr, build, 1);
    return Finish(build, o);
}

int SceneLoader::BuildScene(const json& scene) {
    auto objects = scene.find("objects");
    if (objects == scene.end() || !objects->is_array()) return 0;
    Build build;
    int n = 0;
    for (const json& node : *objects)
        if (BuildNode(node, nullptr, nullptr, build, 0)) ++n;
    Finish(build, nullptr);
    return n;
}

}  // namespace engine
