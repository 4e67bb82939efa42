/*
 * Fills one day's cell of the daily reward popup and claims its reward. Init comes first: it
 * stores the popup, button and check mark that the other methods use, and leaves the button
 * disabled until EnableButton is called. A click starts GetReward, which sends the user record to
 * the server, requests the reward and copies the returned ticket count and day into the local
 * record. When either request yields no usable answer, the cell's button is enabled again.
 */
#include "meta/daily/DailyRewardContentScript.h"

#include "core/GameObject.h"
#include "meta/daily/DailyRewardRules.h"
#include "meta/daily/Popup_DailyReward.h"
#include "data/WireReader.h"
#include "data/user/UserInfo.h"
#include "data/user/UserInfoHandler.h"
#include "meta/mail/ItemSprite.h"
#include "net/ServerAPIManager.h"
#include "routine/Scheduler.h"
#include "ui/EventHandler.h"
#include "ui/Image.h"
#include "ui/Selectable.h"
#include "ui/Text.h"

namespace qx {
namespace {

struct SetDailyReward {
    int qx_accum_date = 0;
    int qx_ticket_cnt = 0;
};

std::optional<SetDailyReward> ReadClaim(const std::string& text) {
    auto json = ParseJson(text);
    if (!json) return std::nullopt;
    const auto* data = ResultData(*json);
    // Both keys must be present, so a reply without them counts as no claim instead of being read
    // as numbers.
    if (!data || !data->is_object() || !data->contains("qx_accum_date") || !data->contains("qx_ticket_cnt"))
        return std::nullopt;
    WireReader in(*data);
    return SetDailyReward{in.Int("qx_accum_date"), in.Int("qx_ticket_cnt")};
}

}  // namespace

void DailyRewardContentScript::Init(Popup_DailyReward& popup, int itemNo, int number, int day, int index) {
    popup_ = &popup;
    idx = index;
    // Looked up before SetCheckedImage runs, since that method reads check_.
    button_ = gameObject().GetComponent<engine::Button>();
    check_ = gameObject().Find("img_check");
    SetItemKind(itemNo);
    SetItemAmount(number);
    SetDayTxt(day);
    SetCheckedImage(index);
    if (button_) {
        button_->interactable = false;
        button_->onClick.Subscribe(*this, [this] { engine::StartRoutine(*this, GetReward()); });
    }
}

void DailyRewardContentScript::SetItemKind(int itemNo) {
    itemId = itemNo;
    SetItemSprite(gameObject().FindComponent<engine::Image>("img_item"), itemNo);
}

void DailyRewardContentScript::SetItemAmount(int number) {
    itemNum = number;
    if (auto* t = gameObject().FindComponent<engine::Text>("txt_amount")) t->SetText("x" + std::to_string(number));
}

void DailyRewardContentScript::SetDayTxt(int day) {
    if (auto* t = gameObject().FindComponent<engine::Text>("img_background2/txt_day"))
        t->SetText("DAY " + std::to_string(day));
}

void DailyRewardContentScript::SetCheckedImage(int index) {
    const UserInfo* user = UserInfo::userInfo.get();
    // Without a user record the mark stays as it is.
    if (!check_ || !user) return;
    check_->SetActive(DailyRewardRules::IsMarkShown(index, user->accumDate, user->receivedDailyReward,
                                                    check_->activeSelf()));
}

void DailyRewardContentScript::EnableButton() {
    if (button_) button_->interactable = true;
}

engine::Routine DailyRewardContentScript::GetReward() {
    // Disabled before the first co_await, so another click cannot start a second claim while the
    // requests are running.
    if (button_) button_->interactable = false;
    if (popup_) popup_->DisableReceiveButton();
    auto* sam = ServerAPIManager::sam;
    if (!sam) co_return;
    co_await sam->SaveTotalUserInfo();
    std::string saved;
    // The reward is requested only once the save has answered with data.
    if (!sam->c_post_json_totalUserInfo || !sam->c_post_json_totalUserInfo->TryGetData(saved)) {
        EnableButton();
        co_return;
    }
    co_await sam->GetDailyReward();
    std::string reply;
    std::optional<SetDailyReward> claim;
    if (sam->c_get_json_getDailyReward && sam->c_get_json_getDailyReward->TryGetData(reply))
        claim = ReadClaim(reply);
    if (!claim) {
        EnableButton();
        co_return;
    }
    // The ticket count comes from the reply and is not worked out from itemNum.
    UserInfoHandler::SetTicket(claim->qx_ticket_cnt);
    if (UserInfo* user = UserInfo::userInfo.get()) {
        user->receivedDailyReward = true;
        user->accumDate = claim->qx_accum_date;
    }
    // Saved after the fields above are set, so the local copy includes the claim.
    UserInfoHandler::SaveUserInfo_inLocal();
    if (emphasis) engine::GameObject::Destroy(emphasis.get());
    // Listeners get the item and amount stored by Init, as the claim read from the reply carries
    // neither.
    EventHandler::Get().onReceiveMail.Raise({{itemId, itemNum}});
    if (check_) check_->SetActive(true);
}

}  // namespace qx
