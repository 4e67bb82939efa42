#pragma once

namespace qx {

// The profile's components, by the names the layouts use.
void RegisterProfileComponents();

}  // namespace qx
