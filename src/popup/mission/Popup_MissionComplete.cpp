/*
 * Fills the finished-mission dialog and pays out in the same step. InitPopup looks up the labels
 * and the picture, both public setters end in Show, and Show writes the texts before it hands the
 * reward to UserInfoHandler. Neither setter opens the dialog, and nothing here holds back a second
 * payment, so it must be filled once per reward.
 */
#include "popup/mission/Popup_MissionComplete.h"

#include "core/GameObject.h"
#include "data/ItemInfo.h"
#include "data/user/UserInfoHandler.h"
#include "popup/ButtonWiring.h"
#include "popup/mission/RewardSprite.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace qx {

void Popup_MissionComplete::InitPopup() {
    engine::GameObject& self = gameObject();
    title_ = self.FindComponent<engine::Text>("Background/top/Text_title");
    description_ = self.FindComponent<engine::Text>("Background/Box/Text_description");
    count_ = self.FindComponent<engine::Text>("Background/Text_rewardCount");
    reward_ = self.FindComponent<engine::Image>("Background/Image_rewardImage");
    // Once OnClick has returned true, a repeated InitPopup adds no second handler; after false it
    // tries again.
    if (!wired_) wired_ = OnClick(self, "Background/Btn_ok", *this, [this] { ClosePopup(); });
}

void Popup_MissionComplete::SetPopup(const MissionData& mission, const std::string&,
                                     const std::string& title, const std::string& description) {
    Show(title, description, mission.rewardItemNo, mission.rewardCount);
}

void Popup_MissionComplete::SetPopup_exact(const std::string& title,
                                           const std::string& description, int rewardId,
                                           int rewardCount) {
    Show(title, description, rewardId, rewardCount);
}

void Popup_MissionComplete::Show(const std::string& title, const std::string& description,
                                 int rewardId, int rewardCount) {
    if (title_) title_->SetText(title);
    if (description_) description_->SetText(description);
    if (count_) count_->SetText("x" + std::to_string(rewardCount));
    std::shared_ptr<ItemInfo> item =
        ItemInfoManager::iim ? ItemInfoManager::iim->GetItemInfo(rewardId) : nullptr;
    // An item that comes back under another id counts as unknown too, so the wrong item is never
    // granted.
    if (!item || item->itemId != rewardId) {  // not in the catalogue: granted by its id
        item = std::make_shared<ItemInfo>();
        item->itemId = rewardId;
    }
    // Without a sprite the old picture stays and the grant below still runs.
    if (reward_)
        if (auto sprite = RewardSprite(rewardId)) reward_->sprite = sprite;
    UserInfoHandler::GetItem(*item, rewardCount);
}

}  // namespace qx
