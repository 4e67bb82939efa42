/*
 * Lets a test answer queued loads one at a time, oldest first. Fill and Fail take the load off
 * `pending` before running its callback, so a callback that loads again appends to a list already
 * without the answered entry.
 */
#include "platform/ads/fake/ScriptedAdNetwork.h"

namespace platform {

void ScriptedAd::Show(std::function<void()> onRewardEarned) {
    ++shows;
    onRewardEarned_ = std::move(onRewardEarned);
}

void ScriptedAd::EarnReward() {
    if (onRewardEarned_) onRewardEarned_();
}

std::shared_ptr<ScriptedAd> ScriptedAdNetwork::Fill() {
    if (pending.empty()) return nullptr;
    PendingLoad load = std::move(pending.front());
    pending.erase(pending.begin());
    auto ad = std::make_shared<ScriptedAd>(load.format);
    load.done(ad, "");
    return ad;
}

void ScriptedAdNetwork::Fail(const std::string& error) {
    if (pending.empty()) return;
    PendingLoad load = std::move(pending.front());
    pending.erase(pending.begin());
    load.done(nullptr, error);
}

}  // namespace platform
