/*
 * Fills one grid cell per day from the reward records and singles out the cell that can be claimed
 * now. InitPopup_custom finds the grid and the button, then SetDailyRewardContents sets up the
 * cells and hands today's one to EmphasiseToday, which keeps it in today_, enables it and starts
 * the button's pulse. A tap on the button starts the claim on that kept cell and ends the pulse.
 * When no cell is today's, the button stays disabled.
 */
#include "meta/daily/Popup_DailyReward.h"

#include "core/GameObject.h"
#include "meta/daily/DailyRewardContentScript.h"
#include "meta/daily/DailyRewardRules.h"
#include "data/RewardInfo.h"
#include "data/user/UserInfo.h"
#include "layout/SceneLoader.h"
#include "routine/Scheduler.h"
#include "tween/Tweens.h"
#include "ui/RectTransform.h"
#include "ui/Selectable.h"

namespace qx {

void Popup_DailyReward::InitPopup_custom() {
    engine::GameObject& self = gameObject();
    grid_ = self.Find("Box/Grid");
    btn_receive_ = self.FindComponent<engine::Button>("Box/Btn_receive");
    if (btn_receive_) {
        btn_receive_->interactable = false;
        btn_receive_->onClick.Subscribe(*this, [this] {
            // The claim runs as a routine while the button is switched off in the same call, so a
            // second tap cannot start another claim from here.
            if (today_) engine::StartRoutine(*today_, today_->GetReward());
            DisableReceiveButton();
        });
    }
    SetDailyRewardContents();
}

void Popup_DailyReward::SetDailyRewardContents() {
    initializedContents = false;
    const UserInfo* user = UserInfo::userInfo.get();
    auto rewards = DailyRewardInfoManager::drm;
    if (!grid_ || !user || !rewards) return;
    for (size_t i = 0; i < grid_->childCount(); ++i) {
        const int idx = static_cast<int>(i);
        // Records count from 1 and cells from 0, so cell 6 reads day 7. A missing record ends the
        // fill with initializedContents still false, although the cells before it are already set
        // up.
        auto record = rewards->GetDayReward(idx + 1);
        if (!record) return;
        engine::GameObject* child = grid_->GetChild(i);
        auto* cell = child->GetComponent<DailyRewardContentScript>();
        if (!cell) cell = child->AddComponent<DailyRewardContentScript>();
        cell->Init(*this, record->rewardNo, record->rewardCount, idx + 1, idx);
        if (DailyRewardRules::IsTodayCell(idx, user->accumDate, user->receivedDailyReward)) EmphasiseToday(*cell);
    }
    initializedContents = true;
}

void Popup_DailyReward::EmphasiseToday(DailyRewardContentScript& cell) {
    today_ = &cell;
    // Drawn behind the cell's content; the wide last day gets a wide glow.
    if (engine::GameObject* copy = engine::SceneLoader::Instantiate(kEmphasisTemplate, &cell.gameObject())) {
        copy->SetSiblingIndex(0);
        if (auto* rect = copy->GetComponent<engine::RectTransform>()) {
            rect->SetAnchoredPosition({0, 0});
            if (cell.idx == kLastDayIdx) rect->SetSizeDelta({1500, 750});
        }
        cell.emphasis = copy;
    }
    cell.EnableButton();
    if (!btn_receive_) return;
    btn_receive_->interactable = true;
    engine::GameObject& target = btn_receive_->gameObject();
    pulse_ = engine::Tweens::Sequence(&target)
                 .Append(engine::Tweens::Scale(target, kPulseScale, kPulseSeconds))
                 .Append(engine::Tweens::Scale(target, 1.0f, kPulseSeconds))
                 .SetLoops(-1);
}

void Popup_DailyReward::DisableReceiveButton() {
    // The endless pulse has to end first, or it would go on changing the scale that is reset
    // below.
    pulse_.Kill();
    if (!btn_receive_) return;
    btn_receive_->interactable = false;
    btn_receive_->gameObject().transform().localScale = {1, 1, 1};
}

}  // namespace qx
