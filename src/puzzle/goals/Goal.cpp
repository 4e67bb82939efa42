/*
 * Holds what the goal displays share: the panel type, the live subscription and bounds-checked
 * reading of the running game's lists.
 */
#include "puzzle/goals/Goal.h"

#include "puzzle/GameScript.h"
#include "ui/EventHandler.h"

namespace qx {

void Goal::InitGoal(int popupType) {
    const GameScript* game = GameScript::gs;
    // listening_ keeps a repeated InitGoal from subscribing twice, which would run UpdateGoal
    // twice for each event.
    if (game && game->typeNum() == GameScript::TYPENUM_EXTRA && !listening_) {
        listening_ = true;
        EventHandler::Get().onGoalUp.Subscribe(*this, [this](int goalNum) { UpdateGoal(goalNum); });
    }
    popupType_ = popupType;
    InitGoal_custom();
}

void Goal::UpdateGoal(int goalNum) {
    if (popupType_ == kPanelTopBar) UpdateGoal_custom(goalNum);
}

const std::vector<int>& Goal::GoalValues() {
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<int> none;
    return GameScript::gs ? GameScript::gs->goalCounter[1] : none;
}

const std::vector<int>& Goal::Counters() {
    static const std::vector<int> none;
    return GameScript::gs ? GameScript::gs->goalCounter[0] : none;
}

int Goal::Value(const std::vector<int>& list, size_t index) {
    return index < list.size() ? list[index] : 0;
}

}  // namespace qx
