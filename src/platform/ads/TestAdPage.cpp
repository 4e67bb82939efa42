/*
 * Drives a test advert page from opening to closing. Open only stores the format and the two
 * callbacks. Start reads that format to label the page and set up its close button, so Open has to
 * come first; it then starts the countdown routine. The routine pays the reward or reveals the
 * button when the time is up.
 */
#include "platform/ads/TestAdPage.h"

#include <string>

#include "core/GameObject.h"
#include "routine/Waits.h"
#include "ui/Selectable.h"
#include "ui/Text.h"

namespace platform {

namespace {

template <class T>
T* Part(engine::GameObject& page, const char* name) {
    // A missing child gives null, which the callers test for, so a page without one of its parts
    // still runs.
    engine::GameObject* found = page.FindChild(name);
    return found ? found->GetComponent<T>() : nullptr;
}

}  // namespace

void TestAdPage::Open(AdFormat format, std::function<void()> onRewardEarned,
                      std::function<void()> onClosed) {
    format_ = format;
    onRewardEarned_ = std::move(onRewardEarned);
    onClosed_ = std::move(onClosed);
}

void TestAdPage::Start() {
    close_ = Part<engine::Button>(gameObject(), "Btn_close");
    countdown_ = Part<engine::Text>(gameObject(), "Text_countdown");
    if (auto* kind = Part<engine::Text>(gameObject(), "Text_kind"))
        kind->SetText(format_ == AdFormat::Rewarded ? "보상형 광고" : "광고");
    if (close_) {
        close_->onClick.Subscribe(*this, [this] { Close(); });
        close_->gameObject().SetActive(format_ == AdFormat::Rewarded);
    }
    engine::StartRoutine(this, CountDown());
}

engine::Routine TestAdPage::CountDown() {
    const int total = format_ == AdFormat::Rewarded ? kRewardSeconds : kInterstitialSeconds;
    // For an interstitial the text shows 3, 2 and 1 for a second each; the 0 written after the
    // loop selects the finished wording.
    for (int left = total; left > 0; --left) {
        SetCountdownText(left);
        co_await engine::WaitRealtime(1.0);
    }
    SetCountdownText(0);
    if (format_ == AdFormat::Rewarded) {
        if (onRewardEarned_) onRewardEarned_();
    } else if (close_) {
        close_->gameObject().SetActive(true);
    }
}

void TestAdPage::SetCountdownText(int secondsLeft) {
    if (!countdown_) return;
    const std::string n = std::to_string(secondsLeft);
    if (format_ == AdFormat::Rewarded)
        countdown_->SetText(secondsLeft > 0 ? n + "초 후 보상 지급" : "보상 지급 완료!");
    else
        countdown_->SetText(secondsLeft > 0 ? n + "초 후 닫을 수 있어요" : "이제 닫을 수 있어요");
}

void TestAdPage::Close() {
    // A second call stops here, so onClosed_ runs at most once.
    if (closed_) return;
    closed_ = true;
    engine::GameObject::Destroy(&gameObject());
    if (onClosed_) onClosed_();
}

}  // namespace platform
