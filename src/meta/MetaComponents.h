#pragma once

namespace qx {

// Registers the meta game's screen components with the layout loader.
void RegisterMetaComponents();

}  // namespace qx
