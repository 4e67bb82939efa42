/*
 * Shows the heart count, the timer text and the fever marker. The count is written at Start and
 * again on each heart change event, while TimerFlow polls the timer and fever state and passes the
 * text on to listeners. Parts that were not found are skipped, so the strip may lack some of them.
 */
#include "meta/hud/HUD_Heart.h"

#include "core/GameObject.h"
#include "data/user/CurrentUser.h"
#include "data/user/UserState.h"
#include "meta/hud/HeartTimer.h"
#include "routine/Waits.h"
#include "tween/Tweens.h"
#include "ui/EventHandler.h"
#include "ui/Text.h"

namespace qx {

void HUD_Heart::Start() {
    image_ = gameObject().Find("Image_heart");
    number_ = gameObject().FindComponent<engine::Text>("Image_heart/Text_heartNum");
    timer_ = gameObject().FindComponent<engine::Text>("Text_timer");
    fever_ = gameObject().Find("Fever");
    EventHandler::Get().onChange_hearts.Subscribe(*this,
                                                  [this](int total) { PlayAnim_changeHeart(total); });
    SetHeartNum(CurrentUser() ? CurrentUser()->heartNum : 0);
    engine::StartRoutine(this, TimerFlow());
    gameObject().SetActive(false);  // this version does not show the heart counter
}

void HUD_Heart::SetHeartNum(int value) {
    if (number_) number_->SetText(std::to_string(value));
}

void HUD_Heart::SetTimer(const std::string& text) {
    if (timer_) timer_->SetText(text);
}

void HUD_Heart::SetFeverUI(bool on) {
    // TimerFlow calls this on every tick, so the marker is touched only when its state differs.
    if (fever_ && fever_->activeSelf() != on) fever_->SetActive(on);
}

// The argument is the new total, not a difference. A punch still playing is left to finish, but
// the number is written regardless.
void HUD_Heart::PlayAnim_changeHeart(int total) {
    if (image_ && !punch_.IsPlaying())
        punch_ = engine::Tweens::PunchScale(*image_, {0.2f, 0.2f, 1}, 0.5f, 10, 1);
    SetHeartNum(total);
}

engine::Routine HUD_Heart::TimerFlow() {
    while (gameObject().activeInHierarchy()) {
        // The text is fetched once per tick, so the label and the event carry the same string.
        const std::string text = HeartTimerText();
        SetTimer(text);
        SetFeverUI(UserState::IsFeverTime());
        EventHandler::Get().onHearTimerFlow.Raise(text);
        co_await engine::WaitSeconds(kTickSeconds);
    }
}

}  // namespace qx
