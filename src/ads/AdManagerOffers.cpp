// The in-house page-visit offers: the current offer, the time spent away on
// its page, and the reward when that time is used up.
#include <algorithm>
#include <utility>

#include "ads/AdManager.h"
#include "core/Log.h"
#include "data/ItemInfo.h"
#include "data/user/UserInfoHandler.h"
#include "net/ServerAPIManager.h"
#include "platform/Services.h"
#include "ui/EventHandler.h"

namespace qx {

int AdManager::GetRandomAd() {
    return Random(6, 70);
}

engine::Routine AdManager::SetCurrAd(int adId, int /*type*/) {
    if (adId == 0) adId = GetRandomAd();
    rewardAmount = AMOUNT_REWARD_AD_INTERACTION;
    co_await GetAdData(adId);
    adTargetviewingTime = TIME_TOWATCH;
    adViewingTime_remain = TIME_TOWATCH;
}

engine::Routine AdManager::GetAdData(int adId) {
    ServerAPIManager* api = ServerAPIManager::sam;
    if (!api) {
        engine::Log::Warning("No server connection for the advert " + std::to_string(adId));
        co_return;
    }
    co_await api->GetAd_info(std::to_string(adId));
    // A failed request has been reported by the request layer; the offer stays.
    if (ServerAPIManager::sam != api || !api->c_get_json_adInfo) co_return;
    std::string data;
    if (!api->c_get_json_adInfo->TryGetData(data)) co_return;
    if (auto ad = AdData::FromJsonText(data)) currAdData = std::move(*ad);
}

bool AdManager::OpenAdPage() {
    if (!currAdData) return false;
    if (!platform::Services::browser().OpenPage(currAdData->url)) {
        engine::Log::Warning("The advert page could not be opened: " + currAdData->url);
        return false;
    }
    isPlaying = true;
    return true;
}

void AdManager::OnApplicationPause(bool paused) {
    if (paused) {
        _outTime = DateTime::Now();
        away_ = true;
        return;
    }
    _inTime = DateTime::Now();
    // A resume without a pause before it (a second resume, or one at start)
    // has no time away to count.
    if (!std::exchange(away_, false)) return;
    CheckAdViewingTime();
}

void AdManager::CheckAdViewingTime() {
    if (!isPlaying) return;
    adViewingTime_remain -= GetSleepingTime();
    if (adViewingTime_remain <= 0) CloseAd();
}

// A clock set back while away counts as no time rather than as time owed.
float AdManager::GetSleepingTime() const {
    return static_cast<float>(std::max<std::int64_t>(0, (_inTime - _outTime).count()));
}

void AdManager::CloseAd() {
    isPlaying = false;
    EventHandler::Get().onFinish_showAd.Raise(kRewardType, rewardAmount);
}

// The reward of a page visit goes to the record (saved) and to the server.
void AdManager::GrantPageVisitReward(int type, int amount) {
    if (amount <= 0) return;
    ItemInfo reward;
    reward.itemId = type;
    UserInfoHandler::GetItem(reward, amount);
    if (ServerAPIManager::sam) ServerAPIManager::sam->SaveServerData();
}

}  // namespace qx
