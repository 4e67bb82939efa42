#pragma once

#include <memory>
#include <string_view>

#include "render/Sprite.h"

namespace engine {

// Sprites the engine draws itself, so a layout can look finished without art:
// "engine/White" (plain), "engine/UISprite" (rounded rectangle, nine-sliced),
// "engine/Pill" (fully rounded ends, nine-sliced), "engine/Knob" (circle),
// "engine/Checkmark", "engine/Star", "engine/Shadow" (soft rounded shadow,
// nine-sliced). White, so images tint them. Null for other names.
std::shared_ptr<Sprite> MakeBuiltinSprite(std::string_view name);

}  // namespace engine
