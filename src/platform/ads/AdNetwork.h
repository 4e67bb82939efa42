#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Event.h"

namespace platform {

enum class AdFormat { Rewarded, Interstitial };

// A full-screen advert the network has loaded. It is shown once.
class FullScreenAd {
  public:
    virtual ~FullScreenAd() = default;
    virtual AdFormat format() const = 0;
    // Loaded, not yet shown and not destroyed.
    virtual bool CanShow() const = 0;
    // Shows it over the whole screen. `onRewardEarned` runs when a rewarded
    // advert has been watched far enough to earn its reward (never for an
    // interstitial), before the advert is dismissed.
    virtual void Show(std::function<void()> onRewardEarned) = 0;
    // What the network says about the answer, for the log.
    virtual std::string ResponseInfo() const = 0;
    virtual void Destroy() = 0;

    // The advert has been dismissed (after Show).
    engine::Event<> closed;
};

// The ad network: rewarded and interstitial formats with load callbacks.
// Its callbacks run on the main thread, between or inside frames; the game
// acts on them a frame later.
class AdNetwork {
  public:
    // The advert, or null and the error's text.
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, const std::string& error)>;

    virtual ~AdNetwork() = default;
    virtual void Initialize() = 0;
    virtual void Load(AdFormat format, const std::string& unitId, LoadCallback done) = 0;
};

// The installed network; the built-in test network unless another was installed.
class Ads {
  public:
    static AdNetwork& network();
    static void Install(std::unique_ptr<AdNetwork> network);
    static void ResetForTest();
};

}  // namespace platform
