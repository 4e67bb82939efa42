#pragma once

#include "core/Component.h"
#include "core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace qx {

class GameUI_Goal;

// Shown while a level begins: its title, what to do, and the goals.
class Popup_PuzzleStart : public engine::Component {
  public:
    static constexpr float kEnlarged = 1.3f;
    static constexpr float kRankingGuideDrop = 150;
    static constexpr float kTutorialGuideRise = 70;

    void InitPopup();
    void OpenPopup();

  private:
    engine::Ref<engine::Text> text_header_;
    engine::Ref<engine::Text> text_guide_;
    engine::Ref<GameUI_Goal> goals_;
    engine::Ref<engine::GameObject> tutorialImage_;
};

}  // namespace qx
