#pragma once

#include <map>
#include <string>

#include "core/Object.h"
#include "popup/PopupHost.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace qx {

class GameUI_Goal;
class Popup_GameInterruption;
class Popup_PlayContinue;
class Popup_PuzzleStart;
class Popup_puzzleClear;
class Popup_puzzleFail;

// Everything around the board: the title, the goal bar, the back and settings
// buttons, the touch guards, the start and game-over animations, the continue
// banner and the opening of the in-game popups. It follows the game's events
// and never changes the game itself. It is also the host of the puzzle popups.
class GameUI : public PuzzlePopupHost {
  public:
    static constexpr int kInterruptionPopupId = 1;
    // The partner-page offers: opened through the host by these ids.
    static constexpr int kTicketLackPopupId = 2;
    static constexpr int kAdPopupId = 3;
    static constexpr float kStartPopupSeconds = 2;
    static constexpr float kGameOverSeconds = 2.5f;
    static constexpr float kClearAdDelay = 0.5f;

    std::map<std::string, engine::Ref<engine::GameObject>> dictionary_popup;
    engine::Ref<engine::GameObject> clearEffect_s;
    engine::Ref<engine::GameObject> clearEffect_c;

    GameUI_Goal* goal_upper() const { return goal_upper_.get(); }
    bool initialized() const { return initialized_; }

    void InitUI();
    void OpenPopup(const std::string& popupType);
    void ClosePopup(const std::string& popupType);
    void f_cameraTouchBan();
    void f_cameraTouchEnable();
    void OnClicked_touchGuard_1();

    void OnGameLevelStart();
    void OnGameLevelClear(float delay);
    void OnGameLevelFail(bool canContinue);
    void OnCanPlayContinue(float delay);
    void ClosePopup_fail();
    void ShowClearEffect();
    void PlayAnim_continueEffect();
    void SetGameOverNotice();
    void ShowGameOverPopupAnimation(float popupDelay);
    void SetGameOverPopup();
    void ShowGameOverEffect(float destroyDelay);
    void OnBuy_heart();

  protected:
    void Awake() override;
    void Update() override;

  private:
    void FindObjects();
    void SetUpPopups();
    void SetUpButtons();
    void Listen();
    void ShowTitle();
    void ShowBackButton(bool shown);
    void FollowScore();
    engine::GameObject* Child(const char* path) const;
    static void LoadMissingSprite(engine::GameObject* object, const char* path);

    engine::Ref<GameUI_Goal> goal_upper_;
    engine::Ref<engine::Text> text_title_;
    engine::Ref<engine::GameObject> btn_back_;
    engine::Ref<engine::GameObject> touchGuard_1_;
    engine::Ref<engine::GameObject> touchGuard_2_;
    engine::Ref<engine::GameObject> effect_gameOver_;
    engine::Ref<engine::GameObject> gameOverNotice_;
    engine::Ref<engine::GameObject> effect_playContinue_;
    engine::Ref<Popup_PuzzleStart> popup_start_;
    engine::Ref<Popup_puzzleClear> popup_clear_;
    engine::Ref<Popup_puzzleFail> popup_fail_;
    engine::Ref<Popup_PlayContinue> popup_continue_;
    engine::Ref<Popup_GameInterruption> popup_interruption_;
    bool initialized_ = false;
    int shownScore_ = 0;
};

}  // namespace qx
