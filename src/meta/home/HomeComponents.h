#pragma once

namespace qx {

// Registers the home scene's components by class name.
void RegisterHomeComponents();

}  // namespace qx
