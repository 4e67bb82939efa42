#include "GreedyBot.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "puzzle/BlockShapes.h"

namespace qx::sim {
namespace {

constexpr int kSize = board::kSize;
constexpr int kWidth = BlockShapes::kGridWidth;
constexpr uint64_t kColumn0 = 0x0101010101010101ull;
constexpr uint64_t kColumn7 = kColumn0 << 7;
constexpr uint64_t kRow0 = 0xFFull;
constexpr uint64_t kRow7 = kRow0 << 56;

// A held shape as cell sets: bit row * 8 + column.
struct Piece {
    uint64_t mask = 0;     // its cells with the anchor at (0, 0)
    uint64_t anchors = 0;  // anchors (row, column 0..7) that keep every cell on the board
};

Piece Prepare(const std::vector<int>& shape) {
    Piece p;
    int height = 0, width = 0;
    for (int v : shape) {
        p.mask |= uint64_t{1} << (v / kWidth * kSize + v % kWidth);
        height = std::max(height, v / kWidth + 1);
        width = std::max(width, v % kWidth + 1);
    }
    for (int r = 0; r + height <= kSize; ++r)
        for (int c = 0; c + width <= kSize; ++c) p.anchors |= uint64_t{1} << (r * kSize + c);
    return p;
}

// The board as the bot reads it: which cells hold anything, and per side
// (up, down, left, right) the cells whose neighbour there is an edge or a
// cell holding something.
struct Board {
    uint64_t occupied = 0;
    uint64_t closedSide[4] = {};

    explicit Board(const board::Grid& grid) {
        for (int r = 0; r < kSize; ++r)
            for (int c = 0; c < kSize; ++c)
                occupied |= uint64_t{grid[r][c] != board::kStateEmpty} << (r * kSize + c);
        closedSide[0] = (occupied << 8) | kRow0;
        closedSide[1] = (occupied >> 8) | kRow7;
        closedSide[2] = ((occupied << 1) & ~kColumn0) | kColumn0;
        closedSide[3] = ((occupied >> 1) & ~kColumn7) | kColumn7;
    }

    uint64_t FreeAnchors(const Piece& piece) const {
        uint64_t anchors = piece.anchors;
        for (uint64_t cells = piece.mask; cells != 0; cells &= cells - 1)
            anchors &= ~occupied >> std::countr_zero(cells);
        return anchors;
    }

    // Full rows and columns once `cells` are covered.
    int CompletedLines(uint64_t cells) const {
        const uint64_t x = occupied | cells;
        uint64_t rows = x & (x >> 1);  // bit 8r survives when row r is full
        rows &= rows >> 2;
        rows &= rows >> 4;
        uint64_t cols = x & (x >> 32);  // bit c survives when column c is full
        cols &= cols >> 16;
        cols &= cols >> 8;
        return std::popcount(rows & kColumn0) + std::popcount(cols & kRow0);
    }

    // Sides of `cells` against an edge or an occupied cell; the piece's own
    // cells are free, so sides between them never count.
    int Contact(uint64_t cells) const {
        int contact = 0;
        for (uint64_t side : closedSide) contact += std::popcount(cells & side);
        return contact;
    }
};

}  // namespace

std::optional<BotMove> ChooseMove(const board::Grid& grid, const HeldShapes& held) {
    const Board board(grid);
    std::optional<BotMove> best;
    int bestLines = -1, bestContact = -1;
    for (int slot = 0; slot < static_cast<int>(held.size()); ++slot) {
        if (!held[slot]) continue;
        const Piece piece = Prepare(*held[slot]);
        // Anchors in row, column order.
        for (uint64_t left = board.FreeAnchors(piece); left != 0; left &= left - 1) {
            const int anchor = std::countr_zero(left);
            const uint64_t cells = piece.mask << anchor;
            const int lines = board.CompletedLines(cells);
            const int contact = board.Contact(cells);
            if (lines > bestLines || (lines == bestLines && contact > bestContact)) {
                best = BotMove{slot, anchor / kSize, anchor % kSize};
                bestLines = lines;
                bestContact = contact;
            }
        }
    }
    return best;
}

}  // namespace qx::sim
