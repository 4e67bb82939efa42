#pragma once

#include <vector>

#include "core/Object.h"
#include "popup/PopupBase.h"
#include "tween/TweenHandle.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace qx {

class DailyRewardContentScript;

// The seven-day attendance reward: a cell per day under "Grid", today's cell
// emphasised and "Btn_receive" pulsing while today's reward waits. Filled once;
// the lobby opens it only when every day's record was there.
class Popup_DailyReward : public Popup_Lobby {
  public:
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kPulseSeconds = 0.5f;

    static constexpr const char* kEmphasisTemplate = "01_Lobby/DailyEmphasis";
    static constexpr int kLastDayIdx = 6;

    bool initializedContents = false;  // every cell was filled

    void SetDailyRewardContents();
    void DisableReceiveButton();
    DailyRewardContentScript* todayCell() const { return today_.get(); }

  protected:
    void InitPopup_custom() override;

  private:
    void EmphasiseToday(DailyRewardContentScript& cell);

    engine::Ref<engine::GameObject> grid_;
    engine::Ref<engine::Button> btn_receive_;
    engine::Ref<DailyRewardContentScript> today_;
    engine::SequenceHandle pulse_;
};

}  // namespace qx
