/*
 * Fills one row of a mission list and turns its button into the start of that mission. A click
 * calls the page's function for the mission type and then raises doMission, from which SuperCanvas
 * takes its current mission. When onMissionDone arrives for the same type, the row's button is
 * disabled and its shadow shown; EnableMission reverses both.
 */
#include "popup/mission/MissionContent.h"

#include "bridge/JavaScriptFunc.h"
#include "core/GameObject.h"
#include "popup/mission/RewardSprite.h"
#include "ui/EventHandler.h"
#include "ui/Image.h"
#include "ui/Selectable.h"
#include "ui/Text.h"

namespace qx {
namespace {

void SetText(engine::GameObject& root, const char* path, const std::string& text) {
    if (auto* t = root.FindComponent<engine::Text>(path)) t->SetText(text);
}

}  // namespace

// The flag lets a row be filled repeatedly without subscribing again, which would make one click
// start the mission twice. Methods that may come first call this themselves, so they need no fixed
// order.
void MissionContent::Find() {
    if (found_) return;
    found_ = true;
    engine::GameObject& self = gameObject();
    item_ = self.FindComponent<engine::Image>("Image_item");
    button_ = self.FindComponent<engine::Button>("Btn_mission");
    shadow_ = self.Find("Shadow");
    if (button_) button_->onClick.Subscribe(*this, [this] { OnClick_btn_mission(); });
    EventHandler& hub = EventHandler::Get();
    hub.onMissionDone.Subscribe(*this, [this](const MissionData& m) { SetMissionAsDone(m); });
    hub.onFinish_getItemSprite.Subscribe(*this, [this](const ItemInfo& i) { SetSprite(i); });
}

void MissionContent::InitMissionContent(const MissionData& mission) {
    Find();
    mission_ = mission;
    engine::GameObject& self = gameObject();
    // The sprite may not be available yet; SetSprite tries again when the item's sprite is
    // announced.
    SetItemImage();
    SetText(self, "Text_itemNum", "x" + std::to_string(mission.rewardCount));
    SetText(self, "Text_title", mission.title);
    SetText(self, "Text_explanation", mission.explanation);
    SetText(self, "Btn_mission/Text", mission.text_btn);
    if (auto* popular = self.Find("Image_popular"))
        popular->SetActive(mission.missionType == MissionType::Purchase);
    if (shadow_) shadow_->SetActive(false);
}

// Gives an empty string when the item catalogue is not loaded or has no such item.
std::string MissionContent::RewardName() const {
    auto item = ItemInfoManager::iim ? ItemInfoManager::iim->GetItemInfo(mission_.rewardItemNo)
                                     : nullptr;
    return item ? item->name() : "";
}

void MissionContent::OnClick_btn_mission() {
    switch (mission_.missionType) {
        case MissionType::KakaoTalkShare:
            JavaScriptFunc::DoMission_kakaoShare();
            break;
        case MissionType::Browsing:
            JavaScriptFunc::DoMission_browsing(RewardName(), mission_.rewardCount);
            break;
        case MissionType::Purchase:
            JavaScriptFunc::DoMission_purchase(RewardName(), mission_.rewardCount);
            break;
        case MissionType::InstallReward:
            JavaScriptFunc::DoMission_installReward();
            break;
        case MissionType::GetRankTicket:
            EventHandler::Get().onMission_getRankTicket.Raise();
            // Returns instead of breaking: SuperCanvas answers this event with its own routine,
            // which sets the current mission itself, so doMission is not raised.
            return;
        default:
            break;
    }
    EventHandler::Get().doMission.Raise(mission_);
}

void MissionContent::SetMissionAsDone() {
    Find();
    if (button_) button_->interactable = false;
    if (!shadow_) return;
    shadow_->SetActive(true);
    // Only the ticket row replaces the shadow's text; other rows keep the one from the layout.
    if (mission_.missionType == MissionType::GetRankTicket)
        if (auto* text = shadow_->FindComponent<engine::Text>("Text")) text->SetText(kRankTicketShadow);
}

// The event reaches each subscribed row, so the type picks out the one it concerns.
void MissionContent::SetMissionAsDone(const MissionData& mission) {
    if (mission.missionType == mission_.missionType) SetMissionAsDone();
}

void MissionContent::EnableMission() {
    Find();
    if (button_) button_->interactable = true;
    if (shadow_) shadow_->SetActive(false);
}

// The shadow is what records the done state, so a row without one answers false even after its
// button was disabled.
bool MissionContent::isDone() const {
    return shadow_ && shadow_->activeSelf();
}

void MissionContent::SetItemImage() {
    // A null sprite leaves the current image in place rather than blanking it.
    if (item_)
        if (auto sprite = RewardSprite(mission_.rewardItemNo)) item_->sprite = sprite;
}

// The event names whichever item's sprite has arrived, so rows with another reward ignore it.
void MissionContent::SetSprite(const ItemInfo& item) {
    if (item.itemId == mission_.rewardItemNo) SetItemImage();
}

}  // namespace qx
