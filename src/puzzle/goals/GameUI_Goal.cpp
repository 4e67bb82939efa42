#include "puzzle/goals/GameUI_Goal.h"

#include <string>

#include "core/GameObject.h"
#include "puzzle/GameScript.h"
#include "puzzle/goals/Goal.h"

namespace qx {

void GameUI_Goal::InitGoal(int popupType) {
    const int type = GameScript::gs ? GameScript::gs->typeNum() : GameScript::TYPENUM_CLASSIC;
    // The extra level's display is shown in the panels too: it has no other place.
    const std::string wanted = "Goal_" + std::to_string(type);
    currGoal_ = nullptr;
    for (const char* name : {"Goal_0", "Goal_1", "Goal_2", "Goal_99"}) {
        engine::GameObject* display = gameObject().FindChild(name);
        if (!display) continue;
        const bool active = wanted == name;
        display->SetActive(active);
        if (active) currGoal_ = display->GetComponent<Goal>();
    }
    if (currGoal_) currGoal_->InitGoal(popupType);
}

void GameUI_Goal::SetGoal() {
    if (currGoal_) currGoal_->SetGoal();
}

}  // namespace qx
