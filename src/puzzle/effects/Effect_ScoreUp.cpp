/*
 * Shows the points of a clear and, for two or more lines, a banner with words. Awake collects the
 * parts and hides the banner; InitScoreEffect fills the texts and leaves the motion to sequences
 * built in AnimateScore and ShowBanner. Update copies the score text's state to its outlines and
 * destroys the object once age_ reaches kLifetime, so a longer sequence needs a longer lifetime.
 */
#include "puzzle/effects/Effect_ScoreUp.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/GameObject.h"
#include "core/Runtime.h"
#include "puzzle/BoardSkin.h"
#include "puzzle/GameScript.h"
#include "puzzle/MapBehavior.h"
#include "puzzle/effects/EffectColors.h"
#include "puzzle/goals/PuzzleColor.h"
#include "tween/Tween.h"
#include "tween/Tweens.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace qx {
namespace {

constexpr float kStartScale = 0.1f;

// The banner's words for 2, 3 and 4 or more lines.
const char* BannerWords(int lineNum) {
    if (lineNum >= 4) return "환상적이에요!";
    if (lineNum == 3) return "대단해요!";
    return "멋져요!";
}

}  // namespace

void Effect_ScoreUp::Awake() {
    score_ = gameObject().FindComponent<engine::Text>("ScoreText");
    outline_ = gameObject().Find("ScoreOutline");
    if (engine::GameObject* outline = outline_.get())
        for (size_t i = 0; i < outline->childCount(); ++i)
            if (auto* text = outline->GetChild(i)->GetComponent<engine::Text>())
                outlines_.emplace_back(text);
    banner_ = gameObject().FindComponent<engine::Image>("MultiLineClearEffect");
    bannerText_ = gameObject().FindComponent<engine::Text>("MultiLineClearEffect/Text");
    // The banner stays hidden unless ShowBanner switches it on, so a clear of one line shows the
    // points alone.
    if (auto* banner = banner_.get()) banner->gameObject().SetActive(false);
}

void Effect_ScoreUp::InitScoreEffect(int scoreAmount, int lineNum, int comboNum) {
    engine::Text* score = score_.get();
    if (!score) return;
    const std::string points = "<b>" + std::to_string(scoreAmount) + "</b>";
    score->SetText(points);
    for (auto& ref : outlines_)
        if (auto* outline = ref.get()) outline->SetText(points);
    // The index is held to 0..4, so six lines take the same colour as four.
    const size_t upper = static_cast<size_t>(std::clamp(lineNum, 0, 4));
    score->SetGradient(EffectHex(PuzzleColor::COLOR_SCORE_TEXT_UPPER[upper]), {1, 1, 1, 1});
    if (lineNum == 1) {
        engine::Vec3& at = score->transform().localPosition;
        // A single line's points sit half their own height lower; a text 40 high drops by 20. The
        // sequences change only scale and opacity, so the shift lasts.
        at.y -= score->rectTransform().size().y * 0.5f;
    }
    AnimateScore(comboNum);
    if (lineNum >= 2) ShowBanner(lineNum);
}

// Both animations are made whole at the start (fades placed by time), so
// that playing them makes nothing.
void Effect_ScoreUp::AnimateScore(int comboNum) {
    // Dereferenced without a check: InitScoreEffect has already returned if there is no score
    // text.
    engine::Text& score = *score_;
    engine::GameObject& text = score.gameObject();
    score.SetAlpha(0);
    text.transform().localScale = {kStartScale, kStartScale, 1};
    auto sequence = engine::Tweens::Sequence(&text);
    sequence.Insert(0, engine::Tweens::Fade(score, 1, 0.2f));
    if (comboNum <= 0) {
        // The appended steps add up to 0.3 + 0.1 + 0.4 + 0.2 = 1.0 s, as much as kLifetime.
        sequence.Append(engine::Tweens::Scale(text, 1.1f, 0.3f));
        sequence.Append(engine::Tweens::Scale(text, 1.0f, 0.1f));
        sequence.AppendInterval(0.4f);
        sequence.Append(engine::Tweens::Scale(text, kStartScale, 0.2f));
        sequence.Join(engine::Tweens::Fade(score, 0, 0.2f));
    } else {
        // The combo makes the points bigger up to 5: a combo of 3 peaks at 1.7 and settles at 1.3,
        // while 5 or more gives 2.1 and 1.5.
        const float m = static_cast<float>(std::min(comboNum, 5));
        sequence.Append(engine::Tweens::Scale(text, 1.1f + 0.2f * m, 0.2f));
        sequence.Append(engine::Tweens::Scale(text, 1.0f + 0.1f * m, 0.1f));
        sequence.AppendInterval(0.5f);
        sequence.Append(engine::Tweens::Fade(score, 0, 0.2f));
    }
}

void Effect_ScoreUp::ShowBanner(int lineNum) {
    engine::Image* banner = banner_.get();
    const GameResources* resources = GameResources::instance;
    if (!banner) return;
    // Two, three and four or more lines give index 0, 1 and 2. The subtraction relies on at least
    // two lines, which InitScoreEffect checks before the call. If the list has no such picture,
    // the banner keeps its own.
    const size_t pick = static_cast<size_t>(std::min(lineNum, 4) - 2);
    if (resources && pick < resources->imgs_scoreEffect.size())
        banner->sprite = resources->imgs_scoreEffect[pick];
    engine::Text* words = bannerText_.get();
    if (words) words->SetText(BannerWords(lineNum));
    engine::GameObject& object = banner->gameObject();
    object.SetActive(true);
    KeepOnBoard(object);
    banner->SetAlpha(0);
    if (words) words->SetAlpha(0);
    object.transform().localScale = {kStartScale, kStartScale, 1};
    auto sequence = engine::Tweens::Sequence(&object);
    sequence.Append(engine::Tweens::Scale(object, 1.0f, 0.2f));
    sequence.Join(engine::Tweens::Fade(*banner, 1, 0.2f));
    if (words) sequence.Join(engine::Tweens::Fade(*words, 1, 0.2f));
    sequence.AppendInterval(0.5f);
    sequence.Append(engine::Tweens::Fade(*banner, 0, 0.2f));
    if (words) sequence.Join(engine::Tweens::Fade(*words, 0, 0.2f));
}

// The outline copies take the score text's place, scale and opacity.
void Effect_ScoreUp::FollowScore() {
    engine::Text* score = score_.get();
    engine::GameObject* outline = outline_.get();
    if (!score || !outline) return;
    // Only the score text is tweened, so copying its results each frame keeps the outlines in step
    // without sequences of their own.
    outline->transform().localPosition = score->transform().localPosition;
    outline->transform().localScale = score->transform().localScale;
    for (auto& ref : outlines_)
        if (auto* text = ref.get()) text->SetAlpha(score->color.a);
}

// The banner is wider than the points: near an edge of the board it moves
// inwards so that it stays over the board.
void Effect_ScoreUp::KeepOnBoard(engine::GameObject& banner) {
    const float half = engine::RectTransform::Ensure(banner).size().x * 0.5f;
    const float x = transform().localPosition.x;
    float boardHalf = kBoardHalfWidth;
    const GameScript* game = GameScript::gs;
    if (game && game->mapScript) {
        const MapBehavior& board = *game->mapScript;
        const float first = board.GetMapBlockPos(0).x, last = board.GetMapBlockPos(7).x;
        // Blocks 0 and 7 are taken as the centres of a row's end cells, seven cells apart, so half
        // a cell is added on each side: centres at -70 and 70 give 140 / 2 + 10 = 80.
        boardHalf = std::abs(last - first) * (0.5f + 0.5f / 7);  // to the outer cells' edges
    }
    // A banner wider than the board gets no room, and is then centred; a negative value would swap
    // the clamp's limits.
    const float room = std::max(0.0f, boardHalf - half);
    engine::Vec3& at = banner.transform().localPosition;
    // The banner's place is relative to this effect, whose x is measured from the board's middle.
    // With boardHalf 130 and half 90 the room is 40; an effect at x = 100 gives limits -140 and
    // -60, so the banner shifts by -60 and its edge ends at 130.
    at.x = std::clamp(0.0f, -room - x, room - x);
}

void Effect_ScoreUp::Update() {
    FollowScore();
    age_ += engine::Runtime::Current().time().deltaTime();
    if (age_ >= kLifetime) engine::GameObject::Destroy(&gameObject());
}

}  // namespace qx
