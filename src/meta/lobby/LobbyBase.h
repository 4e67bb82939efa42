#pragma once

#include <map>

#include "core/Object.h"
#include "popup/PopupHost.h"
#include "routine/Routine.h"
#include "tween/TweenHandle.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace qx {

class Popup_DailyReward;
class Popup_Mail;
class Popup_Receive;

// What every lobby variant has: the popups (settings, mail, daily reward,
// received items, notice and the account login), the buttons into the other
// screens, the badges that pulse while something waits, and the push token.
class LobbyBase : public LobbyPopupHost {
  public:
    static constexpr int kn_setting = 0;
    static constexpr int kn_mail = 1;
    static constexpr int kn_dailyReward = 3;
    static constexpr int kn_receive = 8;
    static constexpr int kn_notice = 9;
    static constexpr int kn_login = 20;
    static constexpr float kBadgeScale = 1.4f;
    static constexpr float kBadgeSeconds = 0.5f;

    engine::Ref<engine::GameObject> help;
    engine::Ref<engine::Button> btn_setting, btn_mail, btn_mall, btn_mission, btn_dailyReward,
        btn_rankingMode, btn_store;
    engine::Ref<engine::GameObject> background;
    engine::SequenceHandle seq_mail, seq_daily, seq_mission, seq_rankTicket;

    void SetActive(bool isOn);
    virtual void InitLobby();
    virtual void ShowNewContents();
    engine::Routine OpenPopup_dailyReward();
    void GotoRankingMode();
    engine::Routine GoToStore();
    void OnReceiveMail(const std::map<int, int>& items);
    // Pulses `target` (1.4 times and back, endlessly), killing the pulse on
    // `seq` first; a killed pulse leaves the badge at its own size.
    static void PlayAnim_newContent(engine::SequenceHandle& seq, engine::GameObject* target);
    static void StopAnim_newContent(engine::SequenceHandle& seq);
    void f_helpPop();
    void f_helpExit();
    engine::Routine GetToken();

    Popup_Receive* popupReceive() const;
    Popup_DailyReward* popupDailyReward() const;

  protected:
    void Update() override;
    // The badge "NewContent" of a button: shown and pulsing, or hidden.
    static void SetBadge(engine::Button* button, engine::SequenceHandle& seq, bool shown);
    engine::Button* FindButton(const char* path) const;

  private:
    void InitPopups();
    void OpenSettings();
    bool lobbyInitialized_ = false;
};

}  // namespace qx
