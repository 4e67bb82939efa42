/*
 * Flies a target's icon to the goal bar and keeps one animation hold for the length of the flight.
 * InitEffect takes the hold, raises the shared in-flight count and starts the move; OnArrive makes
 * the burst, reports the target and ends through Land.
 */
#include "puzzle/effects/Type1ScoreEffect.h"

#include "core/GameObject.h"
#include "layout/SceneLoader.h"
#include "puzzle/GameScript.h"
#include "puzzle/InGameResources.h"
#include "puzzle/effects/AnimationHold.h"
#include "puzzle/effects/EffectSpace.h"
#include "puzzle/effects/GoalBar.h"
#include "sound/SFX.h"
#include "ui/EventHandler.h"
#include "ui/Image.h"

namespace qx {

void Type1ScoreEffect::Awake() {
    sprite_ = gameObject().FindComponent<engine::Image>("Icon");
}

void Type1ScoreEffect::InitEffect(int kind, float delay, bool last) {
    targetType = kind;
    isLastEffect = last;
    EventHandler::Get().playSFX.Raise(SFX::SpecialBlocksClear);
    animation_hold::Take();
    ++inFlight_;
    counted_ = true;
    if (auto* image = sprite_.get()) image->sprite = InGameResources::GetSprite_PuzzleTarget(kind);
    const engine::GameObject* layer = gameObject().parent();
    engine::Vec3 destination = transform().localPosition;
    if (layer) destination = goal_bar::TargetIconPosition(*layer, kind, destination);
    Fly(destination, delay + 0.1f, kMoveFactor);
}

void Type1ScoreEffect::OnArrive() {
    if (engine::GameObject* layer = gameObject().parent(); layer && !TargetEffect.empty()) {
        if (engine::GameObject* burst = engine::SceneLoader::Instantiate(TargetEffect, layer))
            burst->transform().localPosition = transform().localPosition;
    }
    auto& hub = EventHandler::Get();
    // The target is reported before Land, so the hold is not given back until the event has been
    // raised.
    hub.onFinish_scoreEffect_1.Raise(targetType);
    hub.playSFX.Raise(SFX::Get);
    Land();
}

// Arrival and destruction both end here; counted_ lets only the first of them release, and an icon
// never started releases nothing.
void Type1ScoreEffect::Land() {
    if (!counted_) return;
    --inFlight_;
    counted_ = false;
    animation_hold::Give();
}

// Covers an icon destroyed in mid-flight, whose hold would otherwise stay taken.
void Type1ScoreEffect::OnDestroy() {
    Land();
}

}  // namespace qx
