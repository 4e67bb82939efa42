#pragma once

namespace qx {

// Registers the application's components with the layout loader.
void RegisterAppComponents();

}  // namespace qx
