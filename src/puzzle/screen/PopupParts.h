#pragma once

#include <functional>
#include <string_view>

#include "core/GameObject.h"
#include "core/Object.h"
#include "ui/Selectable.h"
#include "ui/Text.h"

namespace qx::popup_parts {

// Small lookups the in-game popups share: a component at a path under a
// popup, a button's click, its interactable switch.
template <class T>
engine::Ref<T> At(const engine::GameObject& root, std::string_view path) {
    engine::GameObject* object = root.Find(path);
    return engine::Ref<T>(object ? object->GetComponent<T>() : nullptr);
}

inline void OnClick(const engine::Ref<engine::Button>& button, const engine::Object& owner,
                    std::function<void()> action) {
    if (auto* b = button.get()) b->onClick.Subscribe(owner, std::move(action));
}

inline void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
    if (auto* b = button.get()) b->interactable = interactable;
}

inline void SetText(const engine::Ref<engine::Text>& text, std::string_view content) {
    if (auto* t = text.get()) t->SetText(content);
}

}  // namespace qx::popup_parts
