#pragma once

#include <functional>

#include "core/Component.h"
#include "platform/ads/AdNetwork.h"
#include "routine/Routine.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace platform {

// The page of a test advert, attached to an instance of the page template.
// A rewarded advert counts down kRewardSeconds, then earns its reward; its
// close button ("Btn_close") is there from the start, so it can be closed
// early. An interstitial shows its close button after kInterstitialSeconds.
// The countdown is "Text_countdown"; the badge "Text_kind" names the format.
// Closing removes the page and then runs `onClosed`.
class TestAdPage : public engine::Component {
  public:
    static constexpr int kRewardSeconds = 5;
    static constexpr int kInterstitialSeconds = 3;

    void Open(AdFormat format, std::function<void()> onRewardEarned, std::function<void()> onClosed);
    void Close();

  protected:
    void Start() override;

  private:
    engine::Routine CountDown();
    void SetCountdownText(int secondsLeft);

    AdFormat format_ = AdFormat::Interstitial;
    std::function<void()> onRewardEarned_;
    std::function<void()> onClosed_;
    engine::Button* close_ = nullptr;
    engine::Text* countdown_ = nullptr;
    bool closed_ = false;
};

}  // namespace platform
