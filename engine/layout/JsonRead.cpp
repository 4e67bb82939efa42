/*
 * Reads typed values out of JSON objects without throwing on a missing key or a wrong kind of
 * value. The keyed readers go through Find, which gives null for both a missing key and a parent
 * that is not an object, and then test the kind before converting. AsFloat is the common number
 * test for floats, vectors and colour arrays.
 */
#include "layout/JsonRead.h"

#include "ui/RichText.h"

namespace engine::json_read {
namespace {
const nlohmann::json* Find(const nlohmann::json& o, const char* key) {
    if (!o.is_object()) return nullptr;
    auto it = o.find(key);
    return it == o.end() ? nullptr : &*it;
}
}  // namespace

// Writes out only on success, so callers can preset a default and ignore the result.
bool AsFloat(const nlohmann::json& v, float& out) {
    if (!v.is_number()) return false;
    out = v.get<float>();
    return true;
}

float Float(const nlohmann::json& o, const char* key, float fallback) {
    float v;
    const auto* j = Find(o, key);
    return j && AsFloat(*j, v) ? v : fallback;
}

int Int(const nlohmann::json& o, const char* key, int fallback) {
    const auto* j = Find(o, key);
    if (!j || !j->is_number()) return fallback;
    // Fractions are cut towards zero: 2.9 gives 2 and -2.9 gives -2.
    return j->is_number_integer() ? j->get<int>() : static_cast<int>(j->get<double>());
}

bool Bool(const nlohmann::json& o, const char* key, bool fallback) {
    const auto* j = Find(o, key);
    return j && j->is_boolean() ? j->get<bool>() : fallback;
}

std::string String(const nlohmann::json& o, const char* key, const std::string& fallback) {
    const auto* j = Find(o, key);
    return j && j->is_string() ? j->get<std::string>() : fallback;
}

Vec2 Vector2(const nlohmann::json& o, const char* key, Vec2 fallback) {
    const auto* j = Find(o, key);
    if (!j) return fallback;
    float a, b;
    if (AsFloat(*j, a)) return {a, a};
    if (j->is_array() && j->size() >= 2 && AsFloat((*j)[0], a) && AsFloat((*j)[1], b))
        return {a, b};
    return fallback;
}

Vec3 Vector3(const nlohmann::json& o, const char* key, Vec3 fallback) {
    const auto* j = Find(o, key);
    if (!j) return fallback;
    float a, b, c;
    if (AsFloat(*j, a)) return {a, a, a};
    if (!j->is_array() || j->size() < 2 || !AsFloat((*j)[0], a) || !AsFloat((*j)[1], b))
        return fallback;
    // A third entry that is missing or not a number keeps the fallback's z: [4, 5] with a fallback
    // z of 1 gives (4, 5, 1).
    if (j->size() >= 3 && AsFloat((*j)[2], c)) return {a, b, c};
    return {a, b, fallback.z};
}

Color ColorValue(const nlohmann::json& o, const char* key, Color fallback) {
    const auto* j = Find(o, key);
    if (!j) return fallback;
    if (j->is_string()) return ParseHexColor(j->get<std::string>()).value_or(fallback);
    if (j->is_array() && j->size() >= 3) {
        // Alpha starts at 1, so [1, 0.5, 0] is opaque. Entries after the fourth are ignored, and
        // one that is not a number rejects the whole colour.
        float c[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < j->size() && i < 4; ++i)
            if (!AsFloat((*j)[i], c[i])) return fallback;
        return {c[0], c[1], c[2], c[3]};
    }
    return fallback;
}

}  // namespace engine::json_read
