#pragma once

#include <cstddef>

#include "core/Runtime.h"
#include "input/Input.h"
#include "puzzle/BlockBehavior.h"
#include "puzzle/MapBehavior.h"
#include "puzzle/MapBlock.h"
#include "puzzle/SoleBlock.h"
#include "render/Camera.h"

namespace e2e {

inline engine::Vec2 ScreenOf(engine::Vec3 world) {
    const engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
}

// Presses the piece in its slot and lets go where its anchor (the top-left of
// its 5-wide offset grid) lies over board cell (row, col), as a finger would:
// the piece floats above the finger by its offset.
inline void DragOnto(engine::Runtime& runtime, qx::BlockBehavior& piece, int row, int col,
                     qx::MapBehavior& board) {
    const int v = piece.blockShape[0];
    const engine::Vec3 target =
        board.mapBlocks[static_cast<size_t>((row + v / 5) * 8 + col + v % 5)]->transform().position();
    const engine::Vec3 origin = target - piece.cells()[0]->transform().localPosition * piece.ratio;
    const float offset = piece.blockShapeId == qx::BlockBehavior::kTallShapeId
                             ? qx::BlockBehavior::kFloatOffsetTall
                             : qx::BlockBehavior::kFloatOffset;
    const engine::Vec2 hold = ScreenOf(origin) - engine::Vec2{0, offset};
    auto& input = engine::Input::Get();
    input.QueuePointer(engine::Input::PointerAction::Down, 0, ScreenOf(piece.initPos));
    runtime.Step(1.0f / 60);
    input.QueuePointer(engine::Input::PointerAction::Move, 0, hold);
    runtime.StepFrames(3);
    input.QueuePointer(engine::Input::PointerAction::Up, 0, hold);
    runtime.Step(1.0f / 60);
}

}  // namespace e2e
