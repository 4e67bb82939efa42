#include "GreedyBot.h"

#include "puzzle/BlockShapes.h"

namespace qx::sim {
namespace {

constexpr int kSize = board::kSize;
constexpr int kWidth = BlockShapes::kGridWidth;

constexpr int kPieceMark = 2;  // a code the board itself never uses

bool Fits(const board::Grid& grid, const std::vector<int>& shape, int row, int col) {
    for (int v : shape) {
        const int r = row + v / kWidth, c = col + v % kWidth;
        if (r < 0 || r >= kSize || c < 0 || c >= kSize || grid[r][c] != board::kStateEmpty)
            return false;
    }
    return true;
}

void Mark(board::Grid& grid, const std::vector<int>& shape, int row, int col, int code) {
    for (int v : shape) grid[row + v / kWidth][col + v % kWidth] = code;
}

int CompletedLines(const board::Grid& placed) {
    int lines = 0;
    for (int i = 0; i < kSize; ++i) {
        bool row = true, column = true;
        for (int j = 0; j < kSize; ++j) {
            row = row && placed[i][j] != board::kStateEmpty;
            column = column && placed[j][i] != board::kStateEmpty;
        }
        lines += row + column;
    }
    return lines;
}

int Contact(const board::Grid& placed, const std::vector<int>& shape, int row, int col) {
    static constexpr int kSides[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    int contact = 0;
    for (int v : shape) {
        const int r = row + v / kWidth, c = col + v % kWidth;
        for (const auto& side : kSides) {
            const int nr = r + side[0], nc = c + side[1];
            const bool offBoard = nr < 0 || nr >= kSize || nc < 0 || nc >= kSize;
            if (offBoard || (placed[nr][nc] != board::kStateEmpty && placed[nr][nc] != kPieceMark))
                ++contact;
        }
    }
    return contact;
}

}  // namespace

std::optional<BotMove> ChooseMove(const board::Grid& grid, const HeldShapes& held) {
    std::optional<BotMove> best;
    int bestLines = -1, bestContact = -1;
    board::Grid placed = grid;
    for (int slot = 0; slot < static_cast<int>(held.size()); ++slot) {
        if (!held[slot]) continue;
        const std::vector<int>& shape = *held[slot];
        for (int row = 0; row < kSize; ++row)
            for (int col = 0; col < kSize; ++col) {
                if (!Fits(placed, shape, row, col)) continue;
                Mark(placed, shape, row, col, kPieceMark);
                const int lines = CompletedLines(placed);
                const int contact = Contact(placed, shape, row, col);
                Mark(placed, shape, row, col, board::kStateEmpty);
                if (lines > bestLines || (lines == bestLines && contact > bestContact)) {
                    best = BotMove{slot, row, col};
                    bestLines = lines;
                    bestContact = contact;
                }
            }
    }
    return best;
}

}  // namespace qx::sim
