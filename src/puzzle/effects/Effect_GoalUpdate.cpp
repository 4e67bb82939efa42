/*
 * Counts a displayed score up in timed ticks. The onScoreUp event reaches PlayAnim_goalUpdate,
 * which calls PrepareAmount to end the running count and read the new start and target, then Begin
 * to set the pace. Update turns elapsed time into ticks through Show and OnTick, and Stop closes
 * the count through OnEnd. A positive ticksLeft_ marks a running count, and without it Stop does
 * nothing.
 */
#include "puzzle/effects/Effect_GoalUpdate.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/GameObject.h"
#include "core/Runtime.h"
#include "puzzle/GameScript.h"
#include "puzzle/effects/AnimationHold.h"
#include "tween/Animator.h"
#include "tween/Tween.h"
#include "tween/Tweens.h"
#include "ui/EventHandler.h"
#include "ui/Slider.h"
#include "ui/Text.h"

namespace qx {
namespace {

int NumberIn(const engine::Text* text) {
    return text ? std::atoi(text->text().c_str()) : 0;
}

}  // namespace

void GoalCountUp::Start() {
    EventHandler::Get().onScoreUp.Subscribe(
        this, [this](int amount, int type) { PlayAnim_goalUpdate(amount, type); });
}

int GoalCountUp::PrepareAmount(int scoreAmount, int type) {
    // The old count has to end before target_ changes, because its end step may show the old
    // target and Shown() then starts from it. A clear stopped on its way to 120 leaves 120 on
    // display; with the score now 150, the next clear counts 30.
    Stop();
    const GameScript* game = GameScript::gs;
    target_ = game ? game->currScore() : 0;
    currTargetScore = target_;
    const int start = Shown();
    value_ = static_cast<float>(start);
    return type == 1 ? target_ - start : scoreAmount;
}

void GoalCountUp::Begin(int ticks, float step, float interval, int type) {
    type_ = type;
    step_ = step;
    interval_ = interval;
    clock_ = 0;
    ticksLeft_ = ticks;
    if (ticksLeft_ <= 0) {
        ticksLeft_ = 1;  // an empty count still runs its end step
        Stop();
    }
}

void GoalCountUp::Update() {
    if (ticksLeft_ <= 0) return;
    clock_ += engine::Runtime::Current().time().deltaTime();
    // A long frame can owe several ticks: at an interval of 0.04 s, 0.1 s runs two and leaves 0.02
    // s on the clock. The small margin accepts a sum that rounding left just short.
    while (ticksLeft_ > 0 && clock_ + 1e-6f >= interval_) {
        clock_ -= interval_;
        value_ += step_;
        --ticksLeft_;
        Show(static_cast<int>(value_));
        OnTick();
        if (ticksLeft_ == 0) {
            // Stop returns at once when no ticks are left, so one is put back to let the end step
            // run.
            ticksLeft_ = 1;
            Stop();
        }
    }
}

void GoalCountUp::Stop() {
    if (ticksLeft_ <= 0) return;
    ticksLeft_ = 0;
    if (type_ == 1 && target_ == currTargetScore) {
        value_ = static_cast<float>(target_);
        Show(target_);
    }
    OnEnd();
}

void Effect_GoalUpdate_0::Awake() {
    if (gameObject().childCount() > 3)
        text_ = gameObject().GetChild(3)->GetComponentInChildren<engine::Text>(true);
    slider_ = gameObject().GetComponent<engine::Slider>();
}

void Effect_GoalUpdate_0::PlayAnim_goalUpdate(int scoreAmount, int type) {
    GameScript* game = GameScript::gs;
    if (!game || game->typeNum() != 0) return;
    if (auto* animator = gameObject().GetComponent<engine::Animator>())
        animator->SetTrigger(type == 1 ? "Blink" : "SmallBlink");
    const int amount = PrepareAmount(scoreAmount, type);
    // Up to 40 points count one a tick. Above that, 40 ticks each add a fortieth: 100 points give
    // a step of 2.5, shown from 0 as 2, 5, 7, 10.
    const float step = amount <= kMaxTicks ? 1.0f : static_cast<float>(amount) * 0.025f;
    // Taken after PrepareAmount, which has returned the old count's hold, and before Begin, which
    // ends at once for an amount of 0 or less and gives this one back.
    animation_hold::Take();
    holding_ = true;
    Begin(std::min(amount, kMaxTicks), step, kTick, type);
}

void Effect_GoalUpdate_0::Show(int number) {
    if (auto* text = text_.get()) text->SetText(std::to_string(number));
    if (auto* slider = slider_.get()) slider->SetValue(static_cast<float>(number));
}

int Effect_GoalUpdate_0::Shown() const {
    return NumberIn(text_.get());
}

void Effect_GoalUpdate_0::OnEnd() {
    // Stop and OnDestroy both lead here; the flag makes sure that one Take is matched by one Give.
    if (!holding_) return;
    holding_ = false;
    animation_hold::Give();
}

void Effect_GoalUpdate_0::OnDestroy() {
    OnEnd();
}

void Effect_GoalUpdate_99::Awake() {
    text_ = gameObject().FindComponent<engine::Text>("Text_currScore");
}

void Effect_GoalUpdate_99::PlayAnim_goalUpdate(int scoreAmount, int type) {
    const int amount = PrepareAmount(scoreAmount, type);
    if (amount <= 0) return Begin(0, 1, kTick, type);
    // Caps the total time: 20 points keep the 0.04 s tick and take 0.8 s, while 60 would take 2.4
    // s and so tick every 0.02 s.
    const float interval = static_cast<float>(amount) * kTick > kLongest
                               ? kLongest / static_cast<float>(amount)
                               : kTick;
    Begin(amount, 1, interval, type);
}

void Effect_GoalUpdate_99::Show(int number) {
    if (auto* text = text_.get()) text->SetText(std::to_string(number));
}

int Effect_GoalUpdate_99::Shown() const {
    return NumberIn(text_.get());
}

void Effect_GoalUpdate_99::OnTick() {
    if (highScoreUpdated) return;
    const GameScript* game = GameScript::gs;
    if (!game || !game->services().highScoreUpdated || !game->services().highScoreUpdated()) return;
    highScoreUpdated = true;
    if (engine::GameObject* old = gameObject().Find("Text_highScore")) old->SetActive(false);
    engine::GameObject* banner = gameObject().Find("Text_highScore!");
    if (!banner) return;
    banner->SetActive(true);
    auto sequence = engine::Tweens::Sequence(banner);
    for (float to : {1.2f, 1.0f, 1.1f, 1.0f}) sequence.Append(engine::Tweens::Scale(*banner, to, 0.2f));
}

}  // namespace qx
