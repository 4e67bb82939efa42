#pragma once

#include "core/Math.h"
#include "data/GameDataManager.h"

namespace qx {

// An entry of one of the effects' colour tables (indexed by the dropped
// piece's colour 1..7), from the equipped skin's table, else the default one,
// else white.
engine::Color EffectColor(const ComboColorArray& table, const ComboColorArray& defaults, int index);
// A "#RRGGBB[AA]" text as a colour; white when it does not parse.
engine::Color EffectHex(const char* text);

}  // namespace qx
