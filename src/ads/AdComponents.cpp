/*
 * Ties each advert component class to the name by which the scene loader finds it.
 */
#include "ads/AdComponents.h"

#include "ads/AdManager.h"
#include "ads/HeartADAnimation.h"
#include "layout/ComponentRegistry.h"

namespace qx {

void RegisterAdComponents() {
    engine::ComponentRegistry::Register<AdManager>("AdManager");
    engine::ComponentRegistry::Register<HeartADAnimation>("HeartADAnimation");
}

}  // namespace qx
