/*
 * Loads and shows rewarded and interstitial adverts through one instance that outlives scene
 * changes. Loads answer later by callback and store the ad for a following show. Once a shown ad
 * closes, a routine waits a frame and then either runs the caller's callback or reports an
 * unfinished watch. Both formats share one callback slot and one finished flag, so their shows
 * must not overlap.
 */
#include "ads/AdManager.h"

#include <random>

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Runtime.h"
#include "core/SceneTree.h"
#include "data/DataProcesser.h"
#include "data/GameConstant.h"
#include "input/Input.h"
#include "platform/Services.h"
#include "routine/Waits.h"
#include "ui/EventHandler.h"

namespace qx {

void AdManager::Awake() {
    // A second instance, such as one from a reloaded scene, removes itself before it subscribes,
    // so pauses and page rewards are not handled twice.
    if (am && am != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    am = this;
    engine::GameObject::DontDestroyOnLoad(&gameObject());
    _rewardedAdUnitId = GameConstant::ADID_playContinue_AOS();
    _interstitialAdUnitId = GameConstant::INTERSTITIAL_AD_ID_AOS();
    platform::Ads::network().Initialize();
    engine::Input::Get().onApplicationPause.Subscribe(*this, [this](bool paused) { OnApplicationPause(paused); });
    EventHandler::Get().onFinish_showAd.Subscribe(
        *this, [this](int type, int amount) { GrantPageVisitReward(type, amount); });
}

void AdManager::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the surviving instance.
    if (am == this) am = nullptr;
}

void AdManager::ResetForTest() {
    am = nullptr;
    randomRange = nullptr;
}

// Both ends are included, so Random(0, 9) has ten outcomes; min must not exceed max. A set
// randomRange replaces the generator, which makes draws predictable in tests.
int AdManager::Random(int min, int max) {
    if (randomRange) return randomRange(min, max);
    static std::mt19937 engine = [] {
        auto bytes = platform::Services::random().Bytes(4);
        std::uint32_t seed = 0;
        // Packs four bytes into one 32-bit seed, first byte highest: 0x01, 0x02, 0x03, 0x04 become
        // 0x01020304. The static initializer runs once, on the first draw without an override.
        for (auto b : bytes) seed = seed << 8 | b;
        return std::mt19937(seed);
    }();
    return std::uniform_int_distribution<int>(min, max)(engine);
}

// ---- loading ----

void AdManager::LoadRewardedAd(int depth) {
    engine::Log::Info("광고 로드 " + std::to_string(depth));
    if (depth > kLastRewardedLoadDepth) return;
    // Retries keep the generation of their first attempt. If a new load raises it from 4 to 5, a
    // late answer for 4 neither replaces the newer ad nor starts further retries.
    if (depth == 0) ++rewardedLoadGeneration_;
    if (rewardedAd) {
        engine::Log::Info("이미 광고가 있어서 파괴합니다.,!");
        rewardedAd->Destroy();
        rewardedAd.reset();
    }
    // The answer may arrive after this component is gone; the Ref then gives null, where a
    // captured this would dangle.
    engine::Ref<AdManager> self(this);
    const int generation = rewardedLoadGeneration_;
    platform::Ads::network().Load(
        platform::AdFormat::Rewarded, _rewardedAdUnitId,
        [self, generation, depth](std::shared_ptr<platform::FullScreenAd> ad, const std::string& error) {
            AdManager* manager = self.get();
            // An answer for a load that a newer puzzle start replaced is dropped.
            if (!manager || generation != manager->rewardedLoadGeneration_) {
                if (ad) ad->Destroy();
                return;
            }
            if (!ad || !error.empty()) {
                engine::Log::Warning("Rewarded ad failed to load an ad with error : " + error);
                manager->LoadRewardedAd(depth + 1);
                return;
            }
            engine::Log::Info("Rewarded ad loaded with response : " + ad->ResponseInfo());
            manager->rewardedAd = std::move(ad);
        });
}

// Unlike the rewarded load, a failure is not retried; the slot stays empty until the next call.
void AdManager::LoadInterstitialAd() {
    if (interstitialAd) {
        interstitialAd->Destroy();
        interstitialAd.reset();
    }
    engine::Log::Info("Loading the interstitial ad.");
    engine::Ref<AdManager> self(this);
    platform::Ads::network().Load(
        platform::AdFormat::Interstitial, _interstitialAdUnitId,
        [self](std::shared_ptr<platform::FullScreenAd> ad, const std::string& error) {
            AdManager* manager = self.get();
            if (!manager) return;
            if (!ad || !error.empty()) {
                engine::Log::Warning("interstitial ad failed to load an ad with error : " + error);
                return;
            }
            engine::Log::Info("Interstitial ad loaded with response : " + ad->ResponseInfo());
            // Two loads can overlap, so an earlier answer may have filled the slot since the check
            // above. The later answer wins and the earlier ad is destroyed.
            if (manager->interstitialAd) manager->interstitialAd->Destroy();
            manager->interstitialAd = std::move(ad);
        });
}

// ---- rewarded advert ----

void AdManager::ShowRewardedAd(std::function<void()> callback) {
    onAdFinishedCallback = std::move(callback);
    if (!rewardedAdReady()) return;
    std::shared_ptr<platform::FullScreenAd> ad = rewardedAd;
    // Until the reward arrives, closing counts as giving up. The reward callback swaps this
    // subscription for the completion one, so one close leads to one of the two outcomes.
    watchFailedSubscription_ = ad->closed.Subscribe(*this, [this] { AdWatchFailed(); });
    // The weak pointer keeps the callback from holding the ad alive. Comparing am with this comes
    // before any member is touched, since the manager may have been destroyed while the ad was
    // showing.
    ad->Show([this, weak = std::weak_ptr<platform::FullScreenAd>(ad)] {
        if (am != this) return;
        if (auto shown = weak.lock()) {
            adFinished = true;
            shown->closed.Unsubscribe(watchFailedSubscription_);
            SubscribeCompletion(*shown);
        }
    });
}

void AdManager::SubscribeCompletion(platform::FullScreenAd& ad) {
    ad.closed.Subscribe(*this, [this] { engine::StartRoutine(this, CompleteAfterFrame()); });
}

engine::Routine AdManager::CompleteAfterFrame() {
    co_await engine::WaitFrames(1);
    // Clearing the flag lets one finished ad run the callback once, even if a second routine was
    // started.
    if (!adFinished) co_return;
    adFinished = false;
    // Called through a copy, because the callback may show another ad and overwrite the stored
    // function while it is still running.
    auto callback = onAdFinishedCallback;
    if (callback) callback();
}

void AdManager::AdWatchFailed() {
    engine::StartRoutine(this, WatchFailedAfterFrame());
}

namespace {

// The puzzle game's screen canvas, where the toast belongs; any shown canvas
// root without one.
engine::GameObject* ToastParent() {
    auto& scene = engine::Runtime::Current().scene();
    for (size_t i = 0; i < scene.rootCount(); ++i) {
        engine::GameObject* root = scene.GetRoot(i);
        // Roots about to be destroyed are passed over, so the toast is not attached to a canvas
        // that is going away. Without a match the toast event gets a null parent.
        if (root->name() == "Canvas" && !root->isDestroyPending()) return root;
    }
    return nullptr;
}

}  // namespace

engine::Routine AdManager::WatchFailedAfterFrame() {
    co_await engine::WaitFrames(1);
    auto& hub = EventHandler::Get();
    hub.onSet_simpleTextPop.Raise(ToastParent(),
                                  DataProcesser::GetLocalizedString("광고 시청이 완료되지 않았습니다!"));
    hub.onGiveUpContinue.Raise();
}

// ---- interstitial ----

void AdManager::ShowInterstitialAd(bool isNewUser, std::function<void()> callback) {
    const int draw = Random(0, 9);
    // Draws 0 to 7 show the ad and 8 or 9 skip it, so eight in ten requests pass this step. New
    // users and a missing ad still turn it down below.
    bool show = draw < 8;
    engine::Log::Info(" 광고 나올수있습니다. : " + std::to_string(draw));
    if (isNewUser) show = false;
    engine::Log::Info(std::string("신규유저입니다 : ") + (isNewUser ? "True" : "False"));
    if (!interstitialAdReady()) show = false;
    engine::Log::Info(std::string("광고재생 : ") + (show ? "True" : "False"));
    if (!show) {
        // The caller's next step must go on without an ad too, so the callback runs at once and is
        // not stored.
        if (callback) callback();
        return;
    }
    onAdFinishedCallback = std::move(callback);
    std::shared_ptr<platform::FullScreenAd> ad = interstitialAd;
    // Subscribed before Show, so a close reported during that call is not missed.
    SubscribeCompletion(*ad);
    engine::Log::Info("Showing interstitial ad.");
    ad->Show({});
    // An interstitial has no reward to earn, so showing it is enough to count as finished. Setting
    // this after Show is early enough, because CompleteAfterFrame waits a frame before reading it.
    adFinished = true;
}

}  // namespace qx
