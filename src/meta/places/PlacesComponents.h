#pragma once

namespace qx {

// Registers the place list's and the work rows' components by class name.
void RegisterPlacesComponents();

}  // namespace qx
