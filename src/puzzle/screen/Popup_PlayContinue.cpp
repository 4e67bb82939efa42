/*
 * Runs the countdown of the continue offer and reports how it ended. OpenPopup starts SetTimer,
 * which in turn starts the slider's routine after a short delay. The offer ends with
 * onGiveUpContinue when time runs out or no advert is ready, and with onClick_continueGameButton
 * once the advert's callback fires.
 */
#include "puzzle/screen/Popup_PlayContinue.h"

#include <string>

#include "ads/AdManager.h"
#include "data/DataProcesser.h"
#include "puzzle/screen/PopupParts.h"
#include "routine/Waits.h"
#include "core/Runtime.h"
#include "tween/Tweens.h"
#include "ui/EventHandler.h"
#include "ui/Slider.h"

namespace qx {

using popup_parts::At;

void Popup_PlayContinue::InitPopup() {
    text_countDown_ = At<engine::Text>(gameObject(), "Box/Text_countDown");
    btn_playContinue_ = At<engine::Button>(gameObject(), "Box/Btn_playContinue");
    slider_countdown_ = At<engine::Slider>(gameObject(), "Box/Slider_countdown");
    popup_parts::OnClick(btn_playContinue_, *this, [this] { OnClick_Continue(); });
    EventHandler::Get().onClick_continueGameButton.Subscribe(this, [this] { ClosePopup(); });
}

void Popup_PlayContinue::OpenPopup() {
    gameObject().SetActive(true);
    // Opening again while a countdown runs would otherwise leave two timers changing
    // currentSecond.
    timer_.Stop();
    timer_ = engine::StartRoutine(this, SetTimer());
}

void Popup_PlayContinue::ClosePopup() {
    // A timer left running would still raise onGiveUpContinue later.
    timer_.Stop();
    slider_.Stop();
    gameObject().SetActive(false);
}

void Popup_PlayContinue::ShowSecond() {
    popup_parts::SetText(text_countDown_, std::to_string(currentSecond));
}

// 5 at once, 4 at 0.5 seconds, then one a second; at 5.5 seconds the offer lapses.
engine::Routine Popup_PlayContinue::SetTimer() {
    currentSecond = kSeconds;
    ShowSecond();
    co_await engine::WaitSeconds(kSliderDelay);
    slider_ = engine::StartRoutine(this, PlayAnim_slider());
    // Five passes show 4, 3, 2, 1 and 0, each for one second. The check follows the wait, so 0 is
    // also seen for its full second.
    while (true) {
        --currentSecond;
        ShowSecond();
        if (auto* text = text_countDown_.get())
            engine::Tweens::PunchScale(text->gameObject(), {1, 1, 1}, 0.3f, 1, 0);
        co_await engine::WaitSeconds(1);
        if (currentSecond <= 0) break;
    }
    // Closed here rather than by ClosePopup, which would stop this very routine.
    slider_.Stop();
    gameObject().SetActive(false);
    EventHandler::Get().onGiveUpContinue.Raise();
}

engine::Routine Popup_PlayContinue::PlayAnim_slider() {
    engine::Slider* slider = slider_countdown_.get();
    if (!slider) co_return;
    // The value counts elapsed seconds, so the bar fills in about 5 seconds, in step with the five
    // passes of SetTimer.
    slider->maxValue = kSeconds;
    slider->SetValueWithoutNotify(0);
    while (slider_countdown_ && slider->value() < kSeconds) {
        co_await engine::WaitFrames(1);
        slider->SetValueWithoutNotify(slider->value() + engine::Runtime::Current().time().deltaTime());
    }
}

void Popup_PlayContinue::OnClick_Continue() {
    // Closing first stops the countdown, so the offer can't lapse while the advert is showing.
    ClosePopup();
    AdManager* ads = AdManager::am;
    if (ads && ads->rewardedAdReady()) {
        ads->ShowRewardedAd([] { EventHandler::Get().onClick_continueGameButton.Raise(); });
        return;
    }
    // The message goes to the parent because this object has just been switched off.
    EventHandler::Get().onSet_simpleTextPop.Raise(gameObject().parent(),
                                                  DataProcesser::GetLocalizedString(kNoAdvert));
    EventHandler::Get().onGiveUpContinue.Raise();
}

}  // namespace qx
