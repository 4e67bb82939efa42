/*
 * Looks up effect colours and parses hex texts, with white as the last resort for both.
 */
#include "puzzle/effects/EffectColors.h"

#include "ui/RichText.h"

namespace qx {

engine::Color EffectColor(const ComboColorArray& table, const ComboColorArray& defaults, int index) {
    if (index < 0 || index >= static_cast<int>(table.size())) return {1, 1, 1, 1};
    const auto i = static_cast<size_t>(index);
    // An empty skin entry falls back to the default at the same index.
    if (table[i]) return *table[i];
    if (defaults[i]) return *defaults[i];
    return {1, 1, 1, 1};
}

engine::Color EffectHex(const char* text) {
    return engine::ParseHexColor(text).value_or(engine::Color{1, 1, 1, 1});
}

}  // namespace qx
