/*
 * Flies a coin to the coin counter on top of FlyingEffect and pays one coin when it lands.
 */
#include "puzzle/effects/Effect_TicketEffect.h"

#include "core/GameObject.h"
#include "puzzle/GameScript.h"
#include "puzzle/effects/GoalBar.h"
#include "sound/SFX.h"
#include "ui/EventHandler.h"

namespace qx {

void Effect_TicketEffect::InitEffect(float delay) {
    EventHandler::Get().playSFX.Raise(SFX::SpecialBlocksClear);
    // Without a parent the destination is the coin's own place, so it arrives there right after
    // the pop and the wait.
    engine::Vec3 destination = transform().localPosition;
    if (const engine::GameObject* layer = gameObject().parent())
        destination = goal_bar::CoinCounterPosition(*layer);
    Fly(destination, delay + 0.1f, kMoveFactor);
}

void Effect_TicketEffect::OnArrive() {
    const GameScript* game = GameScript::gs;
    if (game && game->services().getCoin) game->services().getCoin(1);
    EventHandler::Get().playSFX.Raise(SFX::Get);
}

}  // namespace qx
