#pragma once

#include "core/Component.h"
#include "core/Object.h"

namespace qx {

class Goal;

// A goal panel: the level's goals on the top bar or in a popup, through the
// display of the running game's type ("Goal_0", "Goal_1", "Goal_2" or
// "Goal_99" among its children; the others are hidden).
class GameUI_Goal : public engine::Component {
  public:
    void InitGoal(int popupType);
    void SetGoal();
    Goal* currGoal() const { return currGoal_.get(); }

  private:
    engine::Ref<Goal> currGoal_;
};

}  // namespace qx
