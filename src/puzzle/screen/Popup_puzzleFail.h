#pragma once

#include <string>

#include "core/Component.h"
#include "core/Object.h"
#include "routine/Routine.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace qx {

class GameUI_Goal;

// A lost game: what was left of the goals, play again or give up. A ranking
// game shows Pimmo's face for the result and sends a new best first.
class Popup_puzzleFail : public engine::Component {
  public:
    static constexpr const char* kRankEndChar = "03_Puzzle/UI/RankEndChar_";
    static constexpr const char* kSaveFailed = "점수 저장 실패";

    void InitPopup();
    void OpenPopup();
    void ClosePopup();
    void OnClick_playAgain(int typeNum);
    void GoHome();
    engine::Routine FinishAction();
    engine::Routine SaveHighScore();
    engine::Routine ActivateBtns();

    // 2 a new best, 1 more than half the best, 0 otherwise.
    static int RankEndCharNumber(bool newBest, int score, int best);

  private:
    void SetButtons(bool interactable);

    engine::Ref<engine::Text> text_puzzleLevel_;
    engine::Ref<GameUI_Goal> goals_;
    engine::Ref<engine::Button> btn_playAgain_;
    engine::Ref<engine::Button> btn_giveUp_;
    engine::Ref<engine::Text> text_timeRemain_;
    engine::Ref<engine::Image> char_;
};

}  // namespace qx
