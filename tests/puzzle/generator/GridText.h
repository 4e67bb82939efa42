#pragma once

#include <gtest/gtest.h>

#include <string>

#include "puzzle/generator/WorkingGrid.h"

namespace qx::testing {

// A grid from eight rows of eight codes, row 0 first; '-' stands for -1 and
// '4' for 4, codes the parser of outside input does not accept.
inline WorkingGrid Grid(const std::string& rows) {
    WorkingGrid g{};
    EXPECT_EQ(rows.size(), 64u);
    for (size_t i = 0; i < rows.size() && i < 64; ++i)
        g[i / 8][i % 8] = rows[i] == '-' ? -1 : rows[i] - '0';
    return g;
}

inline const WorkingGrid kEmpty{};

// Every empty cell isolated from the others (rows and columns of even index
// meet at the holes): no shape of two cells or more fits anywhere.
inline WorkingGrid IsolatedHoles() {
    WorkingGrid g{};
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) g[r][c] = (r % 2 == 0 && c % 2 == 0) ? 0 : 1;
    return g;
}

}  // namespace qx::testing
