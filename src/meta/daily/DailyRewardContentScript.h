#pragma once

#include "core/Object.h"
#include "core/Component.h"
#include "routine/Routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace qx {

class Popup_DailyReward;

// One day cell of the daily reward, itself a button. Receiving uploads the
// record, then claims today's reward; the server grants it and answers with
// the day count and the coin total, which the game takes over.
class DailyRewardContentScript : public engine::Component {
  public:
    int itemId = 0;
    int itemNum = 0;
    int idx = 0;
    engine::Ref<engine::GameObject> emphasis;  // the copy of the emphasis effect, today only

    void Init(Popup_DailyReward& popup, int itemNo, int number, int day, int index);
    void SetItemKind(int itemNo);
    void SetItemAmount(int number);
    void SetDayTxt(int day);
    void SetCheckedImage(int index);
    void EnableButton();
    engine::Routine GetReward();

    engine::Button* button() const { return button_.get(); }

  private:
    engine::Ref<Popup_DailyReward> popup_;
    engine::Ref<engine::Button> button_;
    engine::Ref<engine::GameObject> check_;
};

}  // namespace qx
