#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Object.h"
#include "meta/mail/ReceivePager.h"
#include "popup/PopupBase.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace qx {

class ReceiveItem;

// What the player has just received (mail, the daily reward), one item per
// page with a dot per page. OK steps through the pages and closes once every
// page has been seen.
class Popup_Receive : public Popup_Lobby {
  public:
    static constexpr const char* kPageTemplate = "02_Home/ReceiveItem";
    static constexpr const char* kDotTemplate = "02_Home/ProgressDot";

    void Receive(const std::map<int, int>& items, const std::string& title);
    void UpdatePopup(int idx);
    void OnClick_left();
    void OnClick_right();
    void OnClick_btn_ok();
    bool IsAllVisited() const { return pager_.IsAllVisited(); }
    void ResetContents();

    int currIdx() const { return pager_.currIdx; }
    int itemCount() const { return pager_.pageCount(); }

  protected:
    void InitPopup_custom() override;
    void OnOpenPopup_custom() override;
    void OnClosePopup_custom() override;

  private:
    engine::Ref<engine::GameObject> box_;
    engine::Ref<engine::GameObject> progress_;
    engine::Ref<engine::Text> text_title_;
    engine::Ref<engine::Text> text_ok_;
    engine::Ref<engine::GameObject> text_howToClose_;
    engine::Ref<engine::Button> btn_ok_, btn_left_, btn_right_;
    std::vector<engine::Ref<ReceiveItem>> pages_;
    std::vector<engine::Ref<engine::GameObject>> fills_;
    ReceivePager pager_;
};

}  // namespace qx
