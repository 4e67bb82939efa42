#pragma once

namespace qx {

// Registers the in-game effects' components by class name for the layouts.
void RegisterEffectComponents();

}  // namespace qx
