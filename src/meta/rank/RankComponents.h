#pragma once

namespace qx {

// The ranking screen's components, by the names the layouts use.
void RegisterRankComponents();

}  // namespace qx
