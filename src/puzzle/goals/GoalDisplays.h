#pragma once

#include <string>
#include <vector>

#include "core/Math.h"
#include "core/Object.h"
#include "puzzle/goals/Goal.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace qx {

// A score level's goal: a slider from 0 to the target score with the score
// so far; the target's text is under the third child, the score's under the fourth.
class Goal_0 : public Goal {
  public:
    void SetGoal() override;

  protected:
    void InitGoal_custom() override;

  private:
    engine::Ref<engine::Slider> slider_;
    engine::Ref<engine::Text> target_;
    engine::Ref<engine::Text> current_;
};

// A target level's goal: one icon per target kind (children in kind order)
// with the count still to clear under it.
class Goal_1 : public Goal {
  public:
    static constexpr int kKinds = 6;

    void SetGoal() override;
    // Where the icon of a target kind (1..6) is, for the icons that fly to it.
    engine::Vec3 GetTarget(int targetType) const;

  protected:
    void Awake() override;
    void InitGoal_custom() override;
    void UpdateGoal_custom(int goalNum) override;

  private:
    engine::GameObject* Icon(int kind) const;
    engine::Text* CountOf(int kind) const;
};

// The ranking game: the score and the best score; the title in the start popup.
class Goal_99 : public Goal {
  public:
    void SetGoal() override;
};

// An extra level's goals: one line per goal, with the progress in the top bar
// and the fail popup.
class Goal_2 : public Goal {
  public:
    static const std::vector<std::string>& Lines();

    void SetGoal() override;

  protected:
    void InitGoal_custom() override;
    void UpdateGoal_custom(int goalNum) override;

  private:
    void ShowLine(size_t index, const std::string& progress);
    std::vector<engine::Ref<engine::Text>> texts_;
};

}  // namespace qx
