#pragma once

namespace qx {

// Makes the sound service known to the layouts by class name.
void RegisterSoundComponents();

}  // namespace qx
