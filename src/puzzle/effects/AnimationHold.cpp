#include "puzzle/effects/AnimationHold.h"

#include "puzzle/GameScript.h"

namespace qx::animation_hold {
namespace {

struct Holds {
    const GameScript* game = nullptr;
    int count = 0;
};

// The holds of the running game; a new game starts with none.
Holds& Current() {
    static Holds holds;
    if (holds.game != GameScript::gs) holds = {GameScript::gs, 0};
    return holds;
}

}  // namespace

void Take() {
    Holds& holds = Current();
    ++holds.count;
    if (GameScript* game = GameScript::gs) game->isAnimating = true;
}

void Give() {
    Holds& holds = Current();
    if (holds.count > 0) --holds.count;
    if (GameScript* game = GameScript::gs; game && holds.count == 0) game->isAnimating = false;
}

int Count() {
    return Current().count;
}

}  // namespace qx::animation_hold
