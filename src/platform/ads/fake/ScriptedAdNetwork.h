#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdNetwork.h"

namespace platform {

// An advert a test drives by hand: it counts how often it was shown and
// earns its reward or is dismissed when the test says so.
class ScriptedAd : public FullScreenAd {
  public:
    explicit ScriptedAd(AdFormat format) : format_(format) {}

    AdFormat format() const override { return format_; }
    bool CanShow() const override { return showable && !destroyed && shows == 0; }
    void Show(std::function<void()> onRewardEarned) override;
    std::string ResponseInfo() const override { return "scripted"; }
    void Destroy() override { destroyed = true; }

    void EarnReward();
    void Dismiss() { closed.Raise(); }

    bool showable = true;
    bool destroyed = false;
    int shows = 0;

  private:
    AdFormat format_;
    std::function<void()> onRewardEarned_;
};

// An ad network whose loads wait until the test answers them, in order.
class ScriptedAdNetwork : public AdNetwork {
  public:
    struct PendingLoad {
        AdFormat format;
        std::string unitId;
        LoadCallback done;
    };

    void Initialize() override { ++initializations; }
    void Load(AdFormat format, const std::string& unitId, LoadCallback done) override {
        pending.push_back({format, unitId, std::move(done)});
        ++loadsRequested;
    }

    // Answers the oldest pending load with a new advert, which it returns.
    std::shared_ptr<ScriptedAd> Fill();
    // Answers the oldest pending load with an error.
    void Fail(const std::string& error = "no fill");

    std::vector<PendingLoad> pending;
    int loadsRequested = 0;
    int initializations = 0;
};

}  // namespace platform
