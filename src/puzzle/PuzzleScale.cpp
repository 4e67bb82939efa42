/*
 * Derives one scale from the canvas's proportions and applies it to the board and its frame,
 * keeping it for later readers.
 */
#include "puzzle/PuzzleScale.h"

#include <algorithm>

#include "core/GameObject.h"
#include "core/Runtime.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"

namespace qx {

float PuzzleScale::RatioFor(engine::Vec2 size) {
    // Avoids dividing by a height of zero.
    if (size.y <= 0) return kDefaultRatio;
    const float a = size.x / size.y;
    // The bands are tested from wide to narrow, so the first match wins: 1080 x 1920 is 0.5625 and
    // gives 7, 1080 x 2400 is 0.45 and gives 6.
    if (a >= 0.625f) return 7.5f;
    if (a >= 0.55f) return 7;
    if (a >= 0.48f) return 6.5f;
    if (a >= 0.44f) return 6;
    return 5.5f;
}

float PuzzleScale::CalcRatio() {
    auto& scene = engine::Runtime::Current().scene();
    engine::GameObject* canvasObject = scene.Find("Canvas");
    const engine::Canvas* canvas =
        canvasObject ? canvasObject->GetComponent<engine::Canvas>() : nullptr;
    // Without a canvas the last ratio stays in force and nothing is resized.
    if (!canvas) return ratio_;
    const engine::Vec2 size = canvas->canvasSize();
    if (engine::GameObject* bg = scene.Find("Canvas_bg/bg")) {
        const float side = std::max(size.x, size.y);
        engine::RectTransform::Ensure(*bg).SetSizeDelta({side, side});
    }
    ratio_ = RatioFor(size);
    if (engine::GameObject* map = scene.Find("Map"))
        map->transform().localScale = {ratio_, ratio_, 1};
    if (engine::GameObject* frame = scene.Find("MapSquare"))
        frame->transform().localScale = {ratio_ * kFrameFactor, ratio_ * kFrameFactor, 1};
    return ratio_;
}

}  // namespace qx
