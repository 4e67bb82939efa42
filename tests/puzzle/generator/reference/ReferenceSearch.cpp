/*
 * Finds the best piece and place for an 8x8 grid by trying shape ids 2 to 39 at every anchor.
 * CreateBlock collects the placements scored by CalcScore, sorts them, and lets CheckLine and then
 * CheckPlanes settle ties, or overrule the score when the top one is low. Values above 0 are
 * occupied and the rest free; each measure marks the trial piece with 3.
 */
#include "ReferenceSearch.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "puzzle/BlockShapes.h"

namespace qx::reference {
namespace {

const int kSideRow[4] = {-1, 1, 0, 0};  // up, down, left, right
const int kSideCol[4] = {0, 0, -1, 1};
const int kCornerRow[4] = {-1, -1, 1, 1};  // up-left, up-right, down-left, down-right
const int kCornerCol[4] = {-1, 1, -1, 1};

bool OnBoard(int r, int c) {
    return r >= 0 && r < 8 && c >= 0 && c < 8;
}

bool IsHalfContactShape(int id) {
    // The mask has bits 4, 5, 8, 9, 14 and 15 set, so those ids count half; the range check keeps
    // the shift valid.
    return id >= 0 && id < 16 && ((0xC330 >> id) & 1);
}

const std::vector<int>& Shape(int id) {
    return *BlockShapes::Offsets(id);
}

}  // namespace

// Returns -10 when the piece does not fit and -9 when one of its cells touches no 1 or 2, even
// diagonally; ids 10 and 11 are exempt from the second rule. CreateBlock drops the first kind but
// keeps the second as a weak candidate.
float CalcScore(const Grid& map, int blockIdx, int range, int row, int col) {
    Grid c = map;
    const std::vector<int>& shape = Shape(blockIdx);
    for (int i = 0; i < range; ++i) {
        const int r = row + shape[i] / 5, cc = col + shape[i] % 5;
        if (!OnBoard(r, cc) || c[r][cc] > 0) return -10;
        c[r][cc] = 3;
    }
    float total = 0;
    for (int i = 0; i < range; ++i) {
        const int r = row + shape[i] / 5, cc = col + shape[i] % 5;
        float g = 0;
        bool lonely = !(blockIdx == 10 || blockIdx == 11);
        for (int d = 0; d < 4; ++d) {
            const int nr = r + kSideRow[d], nc = cc + kSideCol[d];
            if (!OnBoard(nr, nc)) continue;
            const int v = c[nr][nc];
            if (v == 3) {
            } else if (v == 2) {
                total += 1;
                lonely = false;
            } else if (v == 1) {
                // Slightly more than the 1 given for a 2, so contact with a 1 wins otherwise equal
                // placements.
                g += 1.01f;
                lonely = false;
            } else {
                total -= 1;
            }
        }
        if (lonely) {
            bool touches = false;
            for (int d = 0; d < 4; ++d) {
                const int nr = r + kCornerRow[d], nc = cc + kCornerCol[d];
                if (OnBoard(nr, nc) && (c[nr][nc] == 1 || c[nr][nc] == 2)) touches = true;
            }
            if (!touches) return -9;
        }
        // Halves contact with 1s alone: a cell beside two 1s, one 2 and one empty cell adds 1.01 +
        // 1 - 1 = 1.01.
        if (IsHalfContactShape(blockIdx)) g = g * 0.5f;
        total += g;
    }
    return total;
}

// Counts contact without CalcScore's penalty for open sides, and weighs 1s and 2s alike except for
// the half-contact shapes.
float CheckPlanes(const Grid& planeMap, const Candidate& block) {
    Grid c = planeMap;
    const std::vector<int>& shape = Shape(block.id);
    for (int v : shape) {
        const int r = block.location[0] + v / 5, cc = block.location[1] + v % 5;
        if (!OnBoard(r, cc) || c[r][cc] > 0) return -10;
        c[r][cc] = 3;
    }
    float total = 0;
    for (int v : shape) {
        const int r = block.location[0] + v / 5, cc = block.location[1] + v % 5;
        float b = 0;
        for (int d = 0; d < 4; ++d) {
            const int nr = r + kSideRow[d], nc = cc + kSideCol[d];
            if (!OnBoard(nr, nc)) continue;
            if (c[nr][nc] == 2) total += 1;
            if (c[nr][nc] == 1) b += 1;
        }
        if (IsHalfContactShape(block.id)) b = b * 0.5f;
        total += b;
    }
    return total;
}

float CheckLine(const Grid& map, const Candidate& block) {
    Grid c = map;
    // Marks left in the grid are cleared first, or they would help to fill lines that the piece
    // does not complete.
    for (auto& line : c)
        for (int& v : line)
            if (v == 3) v = 0;
    for (int v : Shape(block.id)) {
        const int r = block.location[0] + v / 5, cc = block.location[1] + v % 5;
        if (OnBoard(r, cc)) c[r][cc] = 3;
    }
    float total = 0;
    for (int r = 0; r < 8; ++r) {
        bool full = true;
        for (int cc = 0; cc < 8; ++cc) full = full && c[r][cc] > 0;
        if (full) total += 0.5f;
    }
    for (int cc = 0; cc < 8; ++cc) {
        bool full = true;
        for (int r = 0; r < 8; ++r) full = full && c[r][cc] > 0;
        if (full) total += 0.5f;
    }
    return total;
}

std::optional<Candidate> CreateBlock(const Grid& map) {
    const Grid m = map;
    std::vector<Candidate> list;
    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 8; ++col) {
            for (int id = 2; id <= 39; ++id) {
                const float s = CalcScore(m, id, BlockShapes::CellCount(id), row, col);
                if (s <= -10) continue;
                const Candidate found{id, s, {row, col}};
                auto it = std::find_if(list.begin(), list.end(),
                                       [id](const Candidate& e) { return e.id == id; });
                if (it == list.end()) {
                    list.push_back(found);
                } else if (it->score < s) {
                    it->score = s;
                    it->location = {row, col};
                } else if (it->score == s && CheckLine(m, found) > CheckLine(m, *it)) {
                    it->location = {row, col};
                } else {
                    // Only the first entry of an id is ever improved; other placements are
                    // appended. Scores 3, 2, 4 for one id leave entries 4 and 2.
                    list.push_back(found);
                }
            }
        }
    }
    if (list.empty()) return std::nullopt;

    // Equal scores keep the order in which they were found.
    std::stable_sort(list.begin(), list.end(),
                     [](const Candidate& a, const Candidate& b) { return a.score > b.score; });

    auto compareAndSwap = [&](size_t k) {
        const float linesK = CheckLine(m, list[k]);
        const float lines0 = CheckLine(m, list[0]);
        if (linesK > lines0) {
            std::swap(list[0], list[k]);
        } else if (linesK == lines0 && CheckPlanes(m, list[k]) > CheckPlanes(m, list[0])) {
            std::swap(list[0], list[k]);
        }
    };
    // Taken before any swap, so the threshold and the tie test stay fixed while list[0] changes.
    // Below 0.5 every candidate competes on lines and contact whatever its score; otherwise just
    // those tied with the top do. When both tests apply, the second call changes nothing, because
    // a swap needs a strictly better candidate.
    const float t = list[0].score;
    for (size_t k = 0; k < list.size(); ++k) {
        if (t < 0.5f) compareAndSwap(k);
        if (list[k].score == t) compareAndSwap(k);
    }
    return list[0];
}

}  // namespace qx::reference
