/*
 * Derives the hint's path from a few cell coordinates. With y24 = 100 and y32 = 50 the target
 * height is 75, and the bend lies at -225 + 300 * 0.625 = -37.5.
 */
#include "tutorial/IndicatorPath.h"

namespace qx {
namespace {

constexpr float kTrayY = -225;
constexpr float kBendAlong = 0.625f;
constexpr float kPieceScale = 2.15f * 2;
constexpr float kHandOffsetX = -10;  // times the ratio
constexpr float kHandOffsetY = -30;

}  // namespace

engine::Vec3 IndicatorPath::Tray() { return {0, kTrayY, 0}; }

IndicatorPath IndicatorPath::Make(float y24, float y32, float x26, float ratio) {
    IndicatorPath p;
    p.start = Tray();
    p.target = {0, y32 + (y24 - y32) * 0.5f, 0};
    p.bend = {x26, p.start.y + (p.target.y - p.start.y) * kBendAlong, 0};
    p.handOffset = {ratio * kHandOffsetX, kHandOffsetY, 0};
    p.pieceScale = ratio * kPieceScale;
    return p;
}

}  // namespace qx
