#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Component.h"
#include "core/Event.h"
#include "data/DateTime.h"
#include "data/GameInfo.h"
#include "platform/ads/AdNetwork.h"
#include "routine/Routine.h"

namespace qx {

// The one service for adverts: the network's rewarded advert (the continue of
// a lost game) and interstitial (between games), and the in-house page-visit
// offers, whose time counts only while the game is in the background. It
// lives for the whole run (`am`); a later copy removes itself.
class AdManager : public engine::Component {
  public:
    static inline AdManager* am = nullptr;

    static constexpr float TIME_TOWATCH = 30.0f;
    static constexpr int AMOUNT_REWARD_AD_INTERACTION = 5;
    static constexpr int AMOUNT_REWARD_AD_TICKETLACK = 5;
    // The deepest retry of a rewarded load: attempts at depths 0, 1 and 2.
    static constexpr int kLastRewardedLoadDepth = 2;
    // The reward type that onFinish_showAd carries: coins (item id 4).
    static constexpr int kRewardType = 4;

    // In-house offer
    std::optional<AdData> currAdData;
    bool isPlaying = false;
    float adTargetviewingTime = 0;
    float adViewingTime_remain = 0;
    int rewardAmount = 0;

    // Network adverts
    std::shared_ptr<platform::FullScreenAd> rewardedAd;
    std::shared_ptr<platform::FullScreenAd> interstitialAd;
    bool adFinished = false;
    std::function<void()> onAdFinishedCallback;

    DateTime outTime() const { return _outTime; }
    DateTime inTime() const { return _inTime; }
    bool rewardedAdReady() const { return rewardedAd && rewardedAd->CanShow(); }
    bool interstitialAdReady() const { return interstitialAd && interstitialAd->CanShow(); }

    void LoadRewardedAd(int depth);
    void LoadInterstitialAd();
    // `callback` runs, a frame after the advert closes, only when it was
    // watched to its reward. Callers check rewardedAdReady first.
    void ShowRewardedAd(std::function<void()> callback);
    // Maybe shows an interstitial (8 chances in 10, never to a new user);
    // `callback` runs at once when none is shown, else a frame after it closes.
    void ShowInterstitialAd(bool isNewUser, std::function<void()> callback);
    // Handler of a rewarded advert closed before its reward.
    void AdWatchFailed();

    int GetRandomAd();
    engine::Routine SetCurrAd(int adId, int type);
    engine::Routine GetAdData(int adId);
    // What a page-visit popup's "Btn_openPage" does: opens the offer's page in
    // the system browser and starts counting the time away. False (and no
    // counting) without an offer or when the page could not be opened.
    bool OpenAdPage();
    void CheckAdViewingTime();
    float GetSleepingTime() const;
    void CloseAd();
    // The game went to the background (true) or came back (false).
    void OnApplicationPause(bool paused);

    // A whole number from min to max, both included; tests replace it.
    static inline std::function<int(int min, int max)> randomRange;

    static void ResetForTest();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    int Random(int min, int max);
    void OnRewardEarned();
    void SubscribeCompletion(platform::FullScreenAd& ad);
    engine::Routine CompleteAfterFrame();
    engine::Routine WatchFailedAfterFrame();
    void GrantPageVisitReward(int type, int amount);

    std::string _rewardedAdUnitId;
    std::string _interstitialAdUnitId;
    DateTime _outTime;
    DateTime _inTime;
    bool away_ = false;
    engine::Event<>::SubscriptionId watchFailedSubscription_ = 0;
    int rewardedLoadGeneration_ = 0;
};

}  // namespace qx
