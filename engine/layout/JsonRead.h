#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "core/Math.h"

namespace engine::json_read {

// Lenient readers for hand-written layout files: a missing key or a value of
// the wrong kind gives the default, never an exception.
float Float(const nlohmann::json& object, const char* key, float fallback);
int Int(const nlohmann::json& object, const char* key, int fallback);
bool Bool(const nlohmann::json& object, const char* key, bool fallback);
std::string String(const nlohmann::json& object, const char* key, const std::string& fallback = {});
// [x, y] arrays; a single number fills both.
Vec2 Vector2(const nlohmann::json& object, const char* key, Vec2 fallback);
// [x, y, z] arrays ([x, y] keeps z); a single number fills all three.
Vec3 Vector3(const nlohmann::json& object, const char* key, Vec3 fallback);
// "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1.
Color ColorValue(const nlohmann::json& object, const char* key, Color fallback);

bool AsFloat(const nlohmann::json& value, float& out);

}  // namespace engine::json_read
