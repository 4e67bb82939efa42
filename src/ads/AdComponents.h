#pragma once

namespace qx {

// Makes the advert components known to the scene loader ("AdManager",
// "HeartADAnimation").
void RegisterAdComponents();

}  // namespace qx
