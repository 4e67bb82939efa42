/*
 * Fills the panel shown at the start of a level. InitPopup finds the parts and picks the texts by
 * the current type number; OpenPopup then only sets the goals, so InitPopup has to run first.
 */
#include "puzzle/screen/Popup_PuzzleStart.h"

#include "data/DataProcesser.h"
#include "data/GameConstant.h"
#include "data/TotalInfo.h"
#include "puzzle/goals/GameUI_Goal.h"
#include "puzzle/goals/Goal.h"
#include "puzzle/screen/PopupParts.h"
#include "puzzle/screen/PuzzleExits.h"
#include "puzzle/rules/GameRules.h"
#include "ui/RectTransform.h"

namespace qx {
namespace {

// The shift is added to the current position, so a second call would move the text again. With the
// text at y = 100, the ranking drop of 150 gives -50 and the tutorial rise of 70 gives 170.
void Enlarge(engine::Text& text, float by, float rise) {
    engine::GameObject& o = text.gameObject();
    o.transform().localScale = {by, by, 1};
    if (auto* rect = engine::RectTransform::Of(o))
        rect->SetAnchoredPosition(rect->anchoredPosition() + engine::Vec2{0, rise});
}

}  // namespace

void Popup_PuzzleStart::InitPopup() {
    using popup_parts::At;
    text_header_ = At<engine::Text>(gameObject(), "Box/top/Text_header");
    text_guide_ = At<engine::Text>(gameObject(), "Box/Text_guide");
    goals_ = At<GameUI_Goal>(gameObject(), "Box/Goals");
    tutorialImage_ = gameObject().Find("Box/TutorialImage");
    if (auto* goals = goals_.get()) goals->InitGoal(kPanelStart);
    // Hidden for all types first; the tutorial case alone turns it back on.
    if (auto* image = tutorialImage_.get()) image->SetActive(false);

    const auto localized = [](const char* key) { return DataProcesser::GetLocalizedString(key); };
    // Used only by the score and target cases; the others keep or replace the laid-out header, or
    // hide it.
    const std::string header = "Level " + TotalInfo::GetPlacePuzzleLevelString();
    engine::Text* guide = text_guide_.get();
    switch (PuzzleExits::CurrentTypeNum()) {
        case GameRules::TYPENUM_EXTRA:
            break;  // both texts as laid out
        case GameConstant::TYPENUM_CLASSIC:
            popup_parts::SetText(text_header_, localized("랭킹 모드"));
            popup_parts::SetText(text_guide_, localized("최대한 많은 점수를 획득하세요!"));
            if (guide) Enlarge(*guide, kEnlarged, -kRankingGuideDrop);
            break;
        case GameConstant::TYPENUM_TUTORIAL:
            if (auto* h = text_header_.get()) h->gameObject().SetActive(false);
            popup_parts::SetText(text_guide_, localized("블록을 부수세요!"));
            if (guide) Enlarge(*guide, kEnlarged, kTutorialGuideRise);
            if (auto* image = tutorialImage_.get()) image->SetActive(true);
            break;
        // Type 0 asks for a score, so it shares the level header with the default case but not the
        // guide text.
        case 0:
            popup_parts::SetText(text_header_, header);
            popup_parts::SetText(text_guide_, localized("목표 점수를 달성하세요!"));
            break;
        default:
            // Every type number without a case of its own lands here and is presented as a level
            // with targets to collect.
            popup_parts::SetText(text_header_, header);
            popup_parts::SetText(text_guide_, localized("타겟을 획득하세요!"));
            break;
    }
}

void Popup_PuzzleStart::OpenPopup() {
    // Does nothing when the goals weren't found, which includes a call before InitPopup.
    if (auto* goals = goals_.get()) goals->SetGoal();
}

}  // namespace qx
