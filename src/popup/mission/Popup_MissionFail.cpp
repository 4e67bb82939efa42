/*
 * Fills two refusal dialogs, one for a mission that did not pay and one for a refused rank ticket.
 * InitPopup has to run before either is filled, because a label that is still null is skipped
 * silently. SetPopup only writes texts and leaves the opening to others, while OpenPopup_mode
 * chooses its texts and opens the dialog itself.
 */
#include "popup/mission/Popup_MissionFail.h"

#include "core/GameObject.h"
#include "popup/ButtonWiring.h"
#include "ui/Text.h"

namespace qx {

void Popup_MissionFail::InitPopup() {
    engine::GameObject& self = gameObject();
    heading_ = self.FindComponent<engine::Text>("Background/top/Text_heading");
    title_ = self.FindComponent<engine::Text>("Background/Text_title");
    description_ = self.FindComponent<engine::Text>("Background/Text_description");
    if (!wired_) wired_ = OnClick(self, "Background/Btn_ok", *this, [this] { ClosePopup(); });
}

void Popup_MissionFail::SetPopup(const std::string& type, const std::string& title,
                                 const std::string& description) {
    // The type is matched exactly; any other string, an empty one included, gets the failure
    // heading.
    if (heading_) heading_->SetText(type == "installRewardMission" ? kHeadingInstall : kHeading);
    if (title_) title_->SetText(title);
    if (description_) description_->SetText(description);
}

void Popup_FailGetRankTicket::InitPopup() {
    engine::GameObject& self = gameObject();
    heading_ = self.FindComponent<engine::Text>("Background/top/Text_title");
    description_ = self.FindComponent<engine::Text>("Background/Text_description");
    if (!wired_) wired_ = OnClick(self, "Background/Btn_ok", *this, [this] { ClosePopup(); });
}

void Popup_FailGetRankTicket::OpenPopup_mode(bool tooMany) {
    if (heading_) heading_->SetText(tooMany ? kHeadingTooMany : kHeadingTaken);
    // Both texts are set before the dialog opens, so it does not appear with those of an earlier
    // refusal.
    if (description_) description_->SetText(tooMany ? kTextTooMany : kTextTaken);
    OpenPopup();
}

}  // namespace qx
