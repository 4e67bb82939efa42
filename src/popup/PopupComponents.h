#pragma once

namespace qx {

// Registers the popup framework's components with the layout loader.
void RegisterPopupComponents();

}  // namespace qx
