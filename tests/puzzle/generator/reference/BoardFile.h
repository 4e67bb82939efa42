#pragma once

#include <string>
#include <vector>

#include "ReferenceSearch.h"

namespace qx::reference {

// Working grids from a file of 64-digit lines (`qx-sim boards` writes them).
// Empty when the file cannot be read or holds a line that is not a grid.
std::vector<Grid> ReadBoardFile(const std::string& path);

}  // namespace qx::reference
