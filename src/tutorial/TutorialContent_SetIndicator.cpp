/*
 * Plays a looping drag hint in which a half-transparent piece glides from the tray to the board
 * while a hand moves along with it. InitContent stores the pivot and mode, creates the piece if
 * needed and calls StartContent, which leads to StartContent_custom and PlayMoveBlock. The piece
 * moves in world space and the hand on a canvas, so the hand's path is converted from world points
 * once, when the sequence is built.
 */
#include "tutorial/TutorialContent_SetIndicator.h"

#include <vector>

#include "core/GameObject.h"
#include "layout/Resources.h"
#include "layout/SceneLoader.h"
#include "puzzle/GameScript.h"
#include "puzzle/MapBehavior.h"
#include "render/Camera.h"
#include "render/SpriteRenderer.h"
#include "tutorial/IndicatorPath.h"
#include "tween/Tweens.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"

namespace qx {
namespace {

constexpr float kGlideSeconds = 1.5f;
constexpr float kHoldSeconds = 0.9f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kRestSeconds = 0.2f;
constexpr float kHandAngle = -60;
constexpr float kPieceAlpha = 0.5f;

// World position of a board cell by its 0-based index ("Map (" index + 1 ")").
engine::Vec3 CellPosition(int index) {
    const GameScript* game = GameScript::gs;
    const MapBehavior* board = game ? game->mapScript.get() : nullptr;
    // Without a game, a board or the cell the result is the origin, so the hint still plays, on a
    // path computed from zeros.
    if (!board) return {};
    const engine::GameObject* cell =
        board->gameObject().FindChild("Map (" + std::to_string(index + 1) + ")");
    return cell ? cell->transform().position() : engine::Vec3{};
}

engine::GameObject* TopOf(engine::GameObject& object) {
    engine::GameObject* top = &object;
    while (top->parent()) top = top->parent();
    return top;
}

}  // namespace

void TutorialContent_SetIndicator::InitContent(engine::RectTransform* pivot, const std::string& mode) {
    _pivot = pivot;
    _myRect = gameObject().GetComponent<engine::RectTransform>();
    _parameter = mode;
    if (!touchEffect) {
        if (engine::GameObject* parent = gameObject().parent())
            touchEffect = parent->FindChild("02_IndicatorTouchEffect");
        if (touchEffect) touchEffect->SetActive(false);
    }
    // The piece is created once and reused by later calls. It stays inactive until PlayMoveBlock
    // has what it needs to show it.
    if (_parameter == "moveBlock" && !movingBlock) {
        movingBlock = engine::SceneLoader::Instantiate(kBlockTemplate, TopOf(gameObject()));
        if (movingBlock) movingBlock->SetActive(false);
    }
    // Comes last because StartContent places the object by _myRect and _pivot, and the custom
    // start reads _parameter and movingBlock.
    StartContent();
}

void TutorialContent_SetIndicator::StartContent_custom() {
    if (_parameter == "moveBlock") {
        _effectObject = movingBlock;
        PlayMoveBlock();
    }
    // Set at once although the animation loops on, so a later FinishContent returns without doing
    // anything.
    isFinished = true;
}

void TutorialContent_SetIndicator::OffContent_custom() {
    // The piece hangs under the topmost object, so deactivating the hint itself would not hide it.
    if (_effectObject) _effectObject->SetActive(false);
}

// The screen-space hand follows world points through the camera.
void TutorialContent_SetIndicator::PlayMoveBlock() {
    engine::GameObject* piece = movingBlock.get();
    engine::Camera* camera = engine::Camera::main();
    engine::Canvas* canvas = engine::Canvas::Of(gameObject());
    if (!piece || !camera || !canvas) return;
    auto* renderer = piece->GetComponent<engine::SpriteRenderer>();
    const int board = GameScript::gs ? GameScript::gs->TutorialStep() : 0;
    const float ratio = GameScript::gs ? GameScript::gs->ratio() : 7;
    // With a ratio of 7 the hand offset is (-70, -30) and the piece scale 7 * 4.3 = 30.1.
    const IndicatorPath path = IndicatorPath::Make(CellPosition(24).y, CellPosition(32).y,
                                                   CellPosition(26).x, ratio);
    piece->SetActive(true);
    if (renderer)
        renderer->sprite = engine::Resources::LoadSprite(kBlockPicture + std::to_string(board));
    piece->transform().SetPosition(path.start);
    piece->transform().localScale = {path.pieceScale, path.pieceScale, 1};

    auto onScreen = [camera, canvas](engine::Vec3 world) {
        const engine::Vec3 screen = camera->WorldToScreenPoint(world);
        return canvas->ScreenToWorld({screen.x, screen.y});
    };
    const std::vector<engine::Vec3> handPath = {onScreen(path.start + path.handOffset),
                                                onScreen(path.bend + path.handOffset),
                                                onScreen(path.target + path.handOffset)};
    engine::GameObject& hand = gameObject();
    // The callback runs again long after this function has returned, so it holds its own copy of
    // the path and a Ref that it tests before use.
    engine::Ref<engine::SpriteRenderer> pieceLook(renderer);
    auto restart = [&hand, handPath, pieceLook] {
        hand.transform().SetPosition(handPath[0]);
        hand.transform().localRotation = kHandAngle;
        if (pieceLook) pieceLook->color.a = kPieceAlpha;
    };
    // Applied now for the starting pose and again at the start of each loop, because the fade has
    // taken the piece's alpha to 0 by then.
    restart();
    _seq = engine::Tweens::Sequence(this);
    // Join runs the hand's glide alongside the piece's; equal duration and easing keep the two
    // together.
    _seq.AppendCallback(restart)
        .Append(engine::Tweens::Path(*piece, {path.start, path.bend, path.target}, kGlideSeconds,
                                     engine::PathType::CatmullRom)
                    .SetEase(engine::Ease::OutQuad))
        .Join(engine::Tweens::Path(hand, handPath, kGlideSeconds, engine::PathType::CatmullRom)
                  .SetEase(engine::Ease::OutQuad))
        .AppendInterval(kHoldSeconds);
    // One loop lasts 1.5 + 0.9 + 0.2 + 0.2 = 2.8 seconds, or 2.6 when there is no renderer to
    // fade.
    if (renderer) _seq.Append(engine::Tweens::Fade(*renderer, 0, kFadeSeconds));
    _seq.AppendInterval(kRestSeconds).SetLoops(-1);
}

}  // namespace qx
