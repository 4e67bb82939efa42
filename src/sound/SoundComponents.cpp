/*
 * Registers SoundManager under the name that layouts use for it.
 */
#include "sound/SoundComponents.h"

#include "layout/ComponentRegistry.h"
#include "sound/SoundManager.h"

namespace qx {

void RegisterSoundComponents() {
    engine::ComponentRegistry::Register<SoundManager>("SoundManager");
}

}  // namespace qx
