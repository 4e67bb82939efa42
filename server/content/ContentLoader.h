#pragma once

#include <string>

#include "content/ContentPack.h"

namespace qxs::content {

// Reads and checks a whole pack folder (its format is described in the pack's README).
// Throws ContentError naming the file and the entry at the first fault.
Pack LoadPack(const std::string& folder);

}  // namespace qxs::content
