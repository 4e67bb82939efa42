#pragma once

#include <vector>

#include "core/Component.h"

namespace qx {

// Where a goal panel is shown.
enum GoalPanel { kPanelTopBar = 0, kPanelStart = 1, kPanelClear = 2, kPanelFail = 3 };

// One game type's display of a level's goals in a goal panel. The panel
// initialises it once with its panel type; SetGoal fills it from the running
// game; the top bar alone follows the game live through UpdateGoal.
class Goal : public engine::Component {
  public:
    void InitGoal(int popupType);
    void UpdateGoal(int goalNum);
    virtual void SetGoal() {}

    int popupType() const { return popupType_; }

  protected:
    virtual void InitGoal_custom() {}
    virtual void UpdateGoal_custom(int goalNum) { (void)goalNum; }

    // The running game's goal values and progress counters (empty without one).
    static const std::vector<int>& GoalValues();
    static const std::vector<int>& Counters();
    static int Value(const std::vector<int>& list, size_t index);

    int popupType_ = kPanelTopBar;
    bool listening_ = false;
};

}  // namespace qx
