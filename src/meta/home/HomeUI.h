#pragma once

#include <string>

#include "core/Object.h"
#include "popup/PopupHost.h"
#include "routine/Routine.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace qx {

class HomeScript;
class PopupBase;

// The frame of the home scene: the home popups with their two touch guards,
// the heart and fever timer, and the start of a normal place's next puzzle
// (its heart check, its place-done popup). The picture board of a QX place
// (HomeUI_QX) stands inside it and shares its popups.
class HomeUI : public HomePopupHost {
  public:
    static inline HomeUI* homeUI = nullptr;

    static constexpr int kn_setting = 0;
    static constexpr int kn_heartLack = 5;
    static constexpr int kn_keyLack = 6;
    static constexpr int kn_ticketLack = 7;
    static constexpr int kn_ad = 9;
    static constexpr int kn_stagePuzzleAllClear = 13;
    static constexpr int kn_share = 14;
    static constexpr int kn_connecting = 104;
    static constexpr const char* kHeartCounter = "HUD_heart";

    void TryStartGame();
    void OnKeyLack();
    void OnHeartLack();
    void SetText_heartCount(int hearts);
    void SetTimer(const std::string& text);
    void SetFeverUI(bool on);
    bool IsEveryPopupClosed() const { return !AnyPopupShown(); }
    void SetText_MaximumGameLevel();
    void PlayStarEffect();
    PopupBase* popup(int id) const;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void InitPopups();
    void WireButtons();
    engine::Routine HeartTimer();
    engine::Routine WaitForEveryPopupCloseOnStageClear();
    void OpenPopup(int id);

    engine::Ref<HomeScript> homeScript_;
    engine::Ref<engine::Text> text_gameLevel_;
    engine::Ref<engine::GameObject> stageClearEffect_;
    bool feverShown_ = false;
};

}  // namespace qx
