/*
 * Parses a text file line by line into grids; one bad line discards those already read instead of
 * returning a partial list.
 */
#include "BoardFile.h"

#include <fstream>

#include "puzzle/generator/WorkingGrid.h"

namespace qx::reference {

std::vector<Grid> ReadBoardFile(const std::string& path) {
    std::ifstream in(path);
    std::vector<Grid> boards;
    for (std::string line; std::getline(in, line);) {
        const auto grid = ParseWorkingGrid(line);
        if (!grid) return {};
        boards.push_back(*grid);
    }
    return boards;
}

}  // namespace qx::reference
