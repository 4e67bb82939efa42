// Inventory, coupons, mail, daily rewards, mission times and invitations.
#include <algorithm>

#include "data/DataProcesser.h"
#include "data/GameConstant.h"
#include "data/MailInfo.h"
#include "data/MissionInfo.h"
#include "data/RewardInfo.h"
#include "data/UserInvenInfo.h"
#include "data/user/UserInfo_temp.h"
#include "net/ApiPaths.h"
#include "net/RequestText.h"
#include "net/ServerAPIManager.h"
#include "routine/Scheduler.h"
#include "ui/EventHandler.h"

namespace qx {

namespace {

// "?itemNo={0}&itemType={1}&userId={2}"
std::string ItemQuery(int itemId, int itemType, const std::string& userId) {
    // Item 12 of type 3 for user "a b" gives "?itemNo=12&itemType=3&userId=a%20b". The numbers
    // need no encoding, the id does.
    return "?itemNo=" + std::to_string(itemId) + "&itemType=" + std::to_string(itemType) +
           "&userId=" + RequestText::UrlEncode(userId);
}

// "?mailNo={0}&userId={1}"
std::string MailQuery(int mailId, const std::string& userId) {
    return "?mailNo=" + std::to_string(mailId) + "&userId=" + RequestText::UrlEncode(userId);
}

std::string NowText() {
    return DataProcesser::Get_serverTime_fromDateTime(DateTime::Now());
}

}  // namespace

// When the server's inventory is missing or unreadable, the built-in default takes its place, so a
// failed request also replaces an inventory loaded earlier. Only if the default is unreadable too
// does the old one stay.
engine::Routine ServerAPIManager::GetUserInven() {
    auto request = c_get_json_userInven = Make(api::kUserInven.str(), UserIdQuery());
    co_await request->Get_json();
    std::string data;
    std::optional<UserInvenInfo> inventory;
    if (request->TryGetData(data)) inventory = UserInvenInfo::FromJsonText(data);
    if (!inventory) inventory = UserInvenInfo::FromJsonText(GameConstant::DEFAULT_INVEN_JSON);
    if (inventory) UserInvenInfo::userInvenInfo = std::make_shared<UserInvenInfo>(*inventory);
}

// The item travels in the query and the POST has an empty body. UserInvenInfo is not changed here,
// so a caller that needs the new item in memory has to load the inventory again.
engine::Routine ServerAPIManager::GetNewItem(ItemInfo itemInfo) {
    auto request = c_post_json_userInven_newItem = Make(
        api::kUserInvenNewItem.str(), ItemQuery(itemInfo.itemId, itemInfo.type, RecordUserId()));
    co_await request->Post_json();
}

engine::Routine ServerAPIManager::UpdateUseItem(int itemId, int itemType) {
    auto request = c_post_json_userInven_equip =
        Make(api::kUserInvenEquip.str(), ItemQuery(itemId, itemType, GameConstant::currId()));
    co_await request->Post_json();
}

// Unlike GetUserInven this has no default: on failure the coupons loaded earlier remain.
engine::Routine ServerAPIManager::GetUserCoupon() {
    auto request = c_get_json_userCoupon = Make(api::kUserCoupon.str(), UserIdQuery());
    co_await request->Get_json();
    std::string data;
    if (!request->TryGetData(data)) co_return;
    if (auto coupons = UserCoupon::FromJsonText(data)) {
        UserCoupon::uc = std::make_shared<UserCoupon>(std::move(*coupons));
    }
}

engine::Routine ServerAPIManager::UpdateCoupon(ItemInfo itemInfo) {
    // Item number and ticket count are sent as quoted text, so item 12 becomes "itemNo" : "12".
    const std::string body = "{ \"qxUserId\" : " + DataProcesser::JsonString(RecordUserId()) +
                             ", \"qxUseTicketCnt\" : \"0\" , \"itemNo\" : \"" +
                             std::to_string(itemInfo.itemId) + "\" }";
    auto request = c_post_json_buyCoupon = Make(api::kUserCouponIssue.str(), "", body);
    co_await request->Post_json();
    std::string data;
    // The issued coupon is not taken from this answer; the whole list is fetched again so that
    // UserCoupon::uc matches the server. A failed or empty answer skips the fetch.
    if (request->TryGetData(data)) co_await GetUserCoupon();
}

// Replaces the mailbox and then clears out expired mail, one request after another, so the routine
// ends only after the last deletion was answered.
engine::Routine ServerAPIManager::GetMailInfo() {
    auto request = c_get_json_mailInfo = Make(api::kMail.str(), UserIdQuery());
    co_await request->Get_json();
    std::string data;
    std::optional<MailInfoManager> mailbox;
    if (request->TryGetData(data)) mailbox = MailInfoManager::FromJsonText(data);
    if (!mailbox) {
        // A failed load leaves an empty mailbox, not the old one and not null, unlike the coupon
        // and mission loads.
        MailInfoManager::mim = std::make_shared<MailInfoManager>();
        co_return;
    }
    // The local pointer keeps this list alive if MailInfoManager::mim is replaced while a deletion
    // is awaited.
    auto manager = std::make_shared<MailInfoManager>(std::move(*mailbox));
    MailInfoManager::mim = manager;
    // Expired mail is deleted on the server, from the last to the first; a mail
    // leaves the list only once its deletion was confirmed.
    for (auto index = manager->mails.size(); index-- > 0;) {
        auto mail = manager->mails[index];
        if (!mail || !mail->expired()) continue;
        co_await DeleteMail(*mail);
        std::string answer;
        // DeleteMail has just stored its request in this field, so its outcome is read from there.
        // An answer with an empty body does not count as confirmation, and the mail stays in the
        // list.
        if (c_post_json_deleteMail->TryGetData(answer)) {
            auto& mails = manager->mails;
            // Searches for the entry itself, not its index, because the list may have changed
            // during the wait.
            mails.erase(std::remove(mails.begin(), mails.end(), mail), mails.end());
        }
    }
}

// Does not touch the local mailbox. The outcome stays in c_post_json_receiveMail for the caller,
// who also has to update the list.
engine::Routine ServerAPIManager::ReceiveMail(MailInfo mailInfo) {
    auto request = c_post_json_receiveMail =
        Make(api::kMailReceive.str(), MailQuery(mailInfo.mailId, RecordUserId()));
    co_await request->Post_json();
}

// Names only the user, no mail numbers, so the choice of mails is left to the server.
engine::Routine ServerAPIManager::ReceiveAllMail() {
    auto request = c_post_json_receiveMail_all =
        Make(api::kMailReceiveAll.str(), "?&userId=" + RequestText::UrlEncode(RecordUserId()));
    co_await request->Post_json();
}

// Removes nothing locally: GetMailInfo does that after checking the stored request, and other
// callers must do the same.
engine::Routine ServerAPIManager::DeleteMail(MailInfo mailInfo) {
    auto request = c_post_json_deleteMail =
        Make(api::kMailDelete.str(), MailQuery(mailInfo.mailId, RecordUserId()));
    co_await request->Post_json();
}

// Loads days 1 to lastDay in turn, one request each; a lastDay of 0 or less sends nothing and
// leaves an empty list.
engine::Routine ServerAPIManager::GetDailyRewardInfo(int lastDay) {
    auto rewards = std::make_shared<DailyRewardInfoManager>();
    // Published before the first request, so readers see the list grow while the days arrive and
    // must not take it as complete until the routine ends.
    DailyRewardInfoManager::drm = rewards;
    for (int day = 1; day <= lastDay; ++day) {
        auto request = c_get_json_getDailyRewardInfo =
            Make(api::kDailyRewardInfo.str(), "?daily=" + std::to_string(day));
        co_await request->Get_json();
        std::string data;
        // A day that fails is skipped and the rest still load, so the list can have gaps and a
        // position in it need not match the day.
        if (!request->TryGetData(data)) continue;
        if (auto reward = DailyRewardInfoManager::DayFromJsonText(data)) rewards->Add(*reward);
    }
}

// Only waits; the answer is read from c_get_json_getDailyReward.
engine::Routine ServerAPIManager::GetDailyReward() {
    auto request = c_get_json_getDailyReward = Make(api::kDailyReward.str(), UserIdQuery());
    co_await request->Get_json();
}

engine::Routine ServerAPIManager::GetMissionInfo() {
    auto request = c_get_json_missionInfo = Make(api::kMissionInfo.str());
    co_await request->Get_json();
    std::string data;
    if (!request->TryGetData(data)) co_return;
    // Replaced only by a readable answer, so missions loaded earlier survive a failure.
    if (auto missions = MissionInfoManager::FromJsonText(data))
        MissionInfoManager::mm = std::make_shared<MissionInfoManager>(std::move(*missions));
}

engine::Routine ServerAPIManager::GetUserMissionTime() {
    auto request = c_get_json_missionTimeInfo = Make(api::kMissionTime.str(), UserIdQuery());
    co_await request->Get_json();
}

// The type selects which time field of the user is set to now: type 1 writes qxBrowsingTime. A
// type outside 0 to 3 sends nothing and reports nothing.
engine::Routine ServerAPIManager::UpdateUserMissionTime(int missionType) {
    const char* key = missionType == 0   ? "qxKakaotalkShareTime"
                      : missionType == 1 ? "qxBrowsingTime"
                      : missionType == 2 ? "qxPurchaseTime"
                      : missionType == 3 ? "qxInstallRewardTime"
                                         : nullptr;
    if (!key) co_return;
    // Named: GCC 12 destroys a lambda made inside a co_await operand twice.
    std::function<void()> retry = [missionType] {
        if (sam) engine::StartRoutine(sam, sam->UpdateUserMissionTime(missionType));
    };
    co_await UpdateMissionTimeWith(key, retry);
}

// The same update with a fixed key; the retry starts this routine again from the beginning.
engine::Routine ServerAPIManager::UpdateRankTicketTime() {
    std::function<void()> retry = [] {
        if (sam) engine::StartRoutine(sam, sam->UpdateRankTicketTime());
    };
    co_await UpdateMissionTimeWith("qxRankTicketTime", retry);
}

// Posts the current time under `key` for the recorded user. The time is taken while the body is
// built, so a retry, which runs the whole update again, sends a new time and not that of the first
// attempt.
engine::Routine ServerAPIManager::UpdateMissionTimeWith(std::string key,
                                                        std::function<void()> retry) {
    const std::string body = "{ \"qxUserId\": " + DataProcesser::JsonString(RecordUserId()) + ", " +
                             DataProcesser::JsonString(key) + ": " +
                             DataProcesser::JsonString(NowText()) + " }";
    auto request = c_post_json_missionTime = Make(api::kMissionTimeUpdate.str(), "", body);
    co_await request->Post_json();
    std::string data;
    // NetworkRoutine::Send has already raised the event for a failed request, with code 0 and no
    // retry.
    if (!request->TryGetData(data)) co_return;
    auto stored = UserInfo_temp::FromJsonText(data);
    // A readable answer without a user id counts as an update that was not stored: code 2 is
    // raised together with the retry. An unreadable answer raises nothing.
    if (stored && stored->qxUserId.empty()) {
        EventHandler::Get().onNetworkError.Raise("", 2, retry);
    }
}

// Here the current user is the invitee, so the own id goes out as inviteeToken.
engine::Routine ServerAPIManager::ClearInviteMission() {
    auto request = c_get_json_clearInviteMission =
        Make(api::kInviteMissionClear.str(),
             "?inviteeToken=" + RequestText::UrlEncode(GameConstant::currId()));
    co_await request->Get_json();
}

// The current user's id goes into invateToken, spelled as it is sent, and the argument into
// inviteeToken. Swapping them would exchange the two roles in the request.
engine::Routine ServerAPIManager::DoInviteMission(std::string inviteeToken) {
    auto request = c_post_json_inviteMission =
        Make(api::kInviteMission.str(),
             "?invateToken=" + RequestText::UrlEncode(GameConstant::currId()) +
                 "&inviteeToken=" + RequestText::UrlEncode(inviteeToken));
    co_await request->Post_json();
}

}  // namespace qx
