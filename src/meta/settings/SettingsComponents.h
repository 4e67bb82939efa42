#pragma once

namespace qx {

// Registers the settings, help and cloud account components by class name.
void RegisterSettingsComponents();

}  // namespace qx
