#pragma once

namespace qx {

// The store's components, by the names the layouts use.
void RegisterStoreComponents();

}  // namespace qx
