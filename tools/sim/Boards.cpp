/*
 * Plays bot games and prints the working grids of selected piece sets. PlayGame hands each new
 * set's grid to an observer, which passes the chosen ones to WriteSet; that works on its own copy,
 * so the game is not disturbed.
 */
#include "Boards.h"

#include <ostream>

#include "Play.h"
#include "puzzle/generator/BlockMeasures.h"
#include "puzzle/generator/PieceSearch.h"
#include "puzzle/generator/WorkingGrid.h"

namespace qx::sim {
namespace {

constexpr int kSlots = 3;

void WriteSet(WorkingGrid grid, std::ostream& out) {
    for (int slot = 0; slot < kSlots; ++slot) {
        out << FormatWorkingGrid(grid) << '\n';
        const auto winner = FindBestBlock(grid);
        // With no winner there is nothing to write in, so a set may give fewer than three lines.
        if (!winner) return;
        PlaceBlockOnVirtualMap(grid, winner->id, winner->location[0], winner->location[1]);
    }
}

}  // namespace

void CaptureBoards(const BoardsOptions& options, std::ostream& out) {
    long long sets = 0;
    const int every = options.every;
    const SetObserver onSet = [&](const board::Grid& grid) {
        // The count starts at 0, so an `every` of 3 keeps sets 0, 3 and 6. It must not be 0, as it
        // is a divisor.
        if (sets++ % every == 0) WriteSet(grid, out);
    };
    for (int i = 0; i < options.games; ++i)
        PlayGame(GameSeed(options.seed, i), std::nullopt, PlayOptions{}.maxDrops, onSet);
}

}  // namespace qx::sim
