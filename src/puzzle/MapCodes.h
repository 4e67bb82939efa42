#pragma once

#include <array>

namespace qx {

// The board's numbers. Three forms name a cell: the cell number (blockName,
// 1..64), the cell index (0..63) and the posValue (row + 1) * 10 + (column + 1).
// A completed line is named by one value: row r is (r + 1) * 10, column c is c + 1.
namespace board {

constexpr int kSize = 8;
constexpr int kCellCount = kSize * kSize;

// Cell state codes of the grid.
constexpr int kStateEmpty = 0;
constexpr int kStateFilled = 1;
constexpr int kStateHover = 3;   // empty, with a cell of the dragged piece over it
constexpr int kStateLocked = 4;  // not part of the current tutorial exercise

// Cell value codes (level maps and MapBlock::SetColor).
constexpr int kValueClear = -1;
constexpr int kFirstTargetKind = 1;
constexpr int kLastTargetKind = 6;
constexpr int kFirstColorValue = 11;  // colour 1
constexpr int kLastColorValue = 17;   // colour 7
constexpr int kColorValueOffset = 10;
// Changes nothing stored: the cell only shows its own look again.
constexpr int kValueShowOwnLook = 987654321;

using Grid = std::array<std::array<int, kSize>, kSize>;

inline bool IsTargetKind(int v) {
    return v >= kFirstTargetKind && v <= kLastTargetKind;
}
inline bool IsColorValue(int v) {
    return v >= kFirstColorValue && v <= kLastColorValue;
}

inline int CellIndex(int row, int col) {
    return row * kSize + col;
}
inline int PosValue(int row, int col) {
    return (row + 1) * 10 + (col + 1);
}
inline int PosValueOfBlockName(int blockName) {
    return (blockName - 1) % kSize + (blockName - 1) / kSize * 10 + 11;
}
inline int RowOfPosValue(int posValue) {
    return posValue / 10 - 1;
}
inline int ColumnOfPosValue(int posValue) {
    return posValue % 10 - 1;
}

inline int RowLineValue(int row) {
    return (row + 1) * 10;
}
inline int ColumnLineValue(int col) {
    return col + 1;
}
inline bool IsRowLine(int lineValue) {
    return lineValue >= 10;
}
inline bool LiesOnLine(int posValue, int lineValue) {
    return IsRowLine(lineValue) ? posValue / 10 * 10 == lineValue : posValue % 10 == lineValue;
}

}  // namespace board
}  // namespace qx
