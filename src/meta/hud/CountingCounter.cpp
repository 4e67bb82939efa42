/*
 * Keeps a number on screen in step with the user record. Start subscribes to the counter's change
 * event and then writes the record's value. After that an event's amount decides only how many
 * steps are counted, while the record decides where the count ends. Running counts share shown_,
 * and the record must already hold the new value when a count finishes.
 */
#include "meta/hud/CountingCounter.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/GameObject.h"
#include "data/DataProcesser.h"
#include "data/user/CurrentUser.h"
#include "tween/Tweens.h"
#include "ui/EventHandler.h"
#include "ui/Text.h"

namespace qx {

void CountingCounter::Start() {
    icon_ = gameObject().Find(parts_.icon);
    text_ = gameObject().FindComponent<engine::Text>(parts_.text);
    SubscribeToChanges();
    Write(TrueValue());
}

void CountingCounter::Write(int value) {
    shown_ = value;
    if (text_)
        text_->SetText(parts_.shortForm ? DataProcesser::GetShortValue(value)
                                        : std::to_string(value));
}

void CountingCounter::Punch() {
    if (!icon_ || (!parts_.punchAlways && punch_.IsPlaying())) return;
    punch_ = engine::Tweens::PunchScale(*icon_, {kPunch, kPunch, 1}, kCountSeconds, 10, 1);
}

// Counts |change| steps spread evenly over kCountSeconds. Each step adds to
// the number on screen, so overlapping counts add up; each ends by writing
// the true value.
void CountingCounter::PlayCount(int change) {
    if (change == 0) {  // nothing to count: the value at once
        Write(TrueValue());
        return;
    }
    Punch();
    const int steps = std::abs(change);
    const int step = change > 0 ? 1 : -1;
    // The tween calls its lambdas after this method has returned, so the progress and the number
    // of steps already written live on the heap.
    auto progress = std::make_shared<float>(0.f);
    auto applied = std::make_shared<int>(0);
    // Runs on completion and on kill alike, so a count cut short still lands on the record's
    // value. The Ref is tested because the counter may be gone by then.
    auto finish = [self = engine::Ref<CountingCounter>(this)] {
        if (self) self->Write(self->TrueValue());
    };
    engine::Tweens::To(
        this, [progress] { return *progress; },
        [this, progress, applied, steps, step](float v) {
            *progress = v;
            // One update can pass several steps: with a change of -3, v going from 0.8 to 2.3
            // makes due 2, and the number drops by two at once. The cap keeps v from yielding more
            // steps than the change has.
            const int due = std::min(steps, static_cast<int>(std::floor(v)));
            for (; *applied < due; ++*applied) Write(shown_ + step);
        },
        static_cast<float>(steps), kCountSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete(finish)
        .OnKill(finish);
}

int HUD_keyNum::TrueValue() const {
    return CurrentUser() ? CurrentUser()->keyNum : 0;
}
void HUD_keyNum::SubscribeToChanges() {
    EventHandler::Get().onKeyChange.Subscribe(*this, [this](int n) { PlayAnim_UseKey(n); });
}

void HUD_RankTicket::Start() {
    // The base Start looks up the parts and subscribes before the object is hidden.
    CountingCounter::Start();
    gameObject().SetActive(false);  // this version does not show rank tickets here
}
int HUD_RankTicket::TrueValue() const {
    return CurrentUser() ? CurrentUser()->rankTicketNum : 0;
}
void HUD_RankTicket::SubscribeToChanges() {
    EventHandler::Get().onRankTicketChange.Subscribe(*this,
                                                     [this](int n) { PlayAnim_UseTicket(n); });
}

int HUD_TicketNum::TrueValue() const {
    return CurrentUser() ? CurrentUser()->coinNum : 0;
}
void HUD_TicketNum::SubscribeToChanges() {
    EventHandler::Get().onTicketChange.Subscribe(*this, [this](int n) { PlayAnim_UseTicket(n); });
}

}  // namespace qx
