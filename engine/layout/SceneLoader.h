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
// added. A node without rect or transform under a UI parent is a UI object.
// Objects are built inactive and switched on at the end, so every component's
// Awake sees the whole tree configured.
class SceneLoader {
  public:
    // An instance of a template under `parent` (null: a scene root); null if
    // the template cannot be read.
    static GameObject* Instantiate(std::string_view templatePath, GameObject* parent = nullptr);
    static GameObject* InstantiateJson(const nlohmann::json& node, GameObject* parent = nullptr);
    // Builds the "objects" of a scene document as scene roots; returns how many.
    static int BuildScene(const nlohmann::json& scene);
};

}  // namespace engine
