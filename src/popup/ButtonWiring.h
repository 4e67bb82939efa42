#pragma once

#include <functional>
#include <string_view>

#include "core/Component.h"
#include "core/GameObject.h"
#include "ui/Selectable.h"

namespace qx {

// Runs `action` on clicks of the button at `path` under `root`, for as long as
// `owner` lives; false when there is no such button.
inline bool OnClick(engine::GameObject& root, std::string_view path, engine::Component& owner,
                    std::function<void()> action) {
    auto* button = root.FindComponent<engine::Button>(path);
    if (!button) return false;
    button->onClick.Subscribe(owner, std::move(action));
    return true;
}

}  // namespace qx
