#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;

// Builds object trees from layout JSON. A node:
//   {"name": "Btn_ok", "active": true,
//    "rect": {"anchors": "stretch" | "center" | "top" | ..., "anchorMin": [x, y],
//             "anchorMax": [x, y], "pivot": [x, y], "pos": [x, y], "size": [w, h],
//             "offsets": [left, bottom, right, top], "scale": s | [x, y], "rotation": deg},
//    or "transform": {"position": [x, y, z], "rotation": deg, "scale": s | [x, y, z]},
//    "components": [{"type": "Image", "sprite": "engine/UISprite", ...}, ...],
//    "children": [nodes...]}
// A node with "template": "<resource path>" is that template, renamed and
// re-placed by the node's own keys, with the node's components and children
// added, and changed inside by its "overrides", keyed by a path from the
// template's root ("" is the root itself, names as Find takes them, running
// into nested templates too):
//    "overrides": {"": {"active": true, "rect": {"pos": [0, -300]}},
//                  "Text": {"components": {"Text": {"text": "확인", "size": 54}}},
//                  "Icon": {"active": false, "name": "Icon_off", "transform": {...}}}
// An override's "rect" and "transform" apply over the template's own; its
// "components" merge their fields key by key over the object's first
// component of that type before it is configured (object paths in them still
// resolve from the template's root). A missing object or component warns.
// Every component key that its reader does not take warns with the file, the
// object's path and the key. A node without rect or transform under a UI
// parent is a UI object.
// Objects are built inactive and switched on at the end, so every component's
// Awake sees the whole tree configured.
class SceneLoader {
  public:
    // An instance of a template under `parent` (null: a scene root); null if
    // the template cannot be read.
    static GameObject* Instantiate(std::string_view templatePath, GameObject* parent = nullptr);
    // `source` names the layout in warnings.
    static GameObject* InstantiateJson(const nlohmann::json& node, GameObject* parent = nullptr,
                                       std::string_view source = "a layout node");
    // Builds the "objects" of a scene document as scene roots; returns how many.
    static int BuildScene(const nlohmann::json& scene, std::string_view source = "a scene");
};

}  // namespace engine
