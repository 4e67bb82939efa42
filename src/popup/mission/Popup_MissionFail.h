#pragma once

#include <string>

#include "core/Object.h"
#include "popup/CarriedDialog.h"

namespace engine {
class Text;
}

namespace qx {

// A mission that did not pay: the page's title and description under the
// heading "미션 실패" ("알림" for an invitation).
class Popup_MissionFail : public CarriedDialog {
  public:
    static constexpr const char* kHeading = "미션 실패";
    static constexpr const char* kHeadingInstall = "알림";

    void InitPopup() override;
    void SetPopup(const std::string& type, const std::string& title,
                  const std::string& description);

  private:
    engine::Ref<engine::Text> heading_;
    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Text> description_;
    bool wired_ = false;
};

// The refused free rank ticket: too many held, or already taken in this half day.
class Popup_FailGetRankTicket : public CarriedDialog {
  public:
    static constexpr const char* kHeadingTooMany = "<size=70>수량 초과!</size>";
    static constexpr const char* kTextTooMany =
        "<size=50>무료 도전권은\r\n<#EE807C>최대 6장 </color>까지만\r\n받을 수 있어요!</size>";
    static constexpr const char* kHeadingTaken = "이미 티켓을 받았습니다!";
    static constexpr const char* kTextTaken =
        "입장 티켓은\n<#EE807C>오전(00시~12시)\n오후 (12시~00시) </color>\n마다 2장씩 받을 수 "
        "있어요!";

    void InitPopup() override;
    void OpenPopup_mode(bool tooMany);

  private:
    engine::Ref<engine::Text> heading_;
    engine::Ref<engine::Text> description_;
    bool wired_ = false;
};

}  // namespace qx
