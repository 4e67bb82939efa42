#pragma once

#include "core/Component.h"
#include "core/Object.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace qx {

class GameUI_Goal;

// A cleared level: the goals reached, the reward, and the next level or the
// way home. Its buttons wait for the interstitial advert (EnableButtons).
class Popup_puzzleClear : public engine::Component {
  public:
    void InitPopup();
    void OpenPopup();
    void EnableButtons();
    void ReloadScene();
    void GoHome();

  private:
    engine::Ref<engine::Button> btn_nextLevel_;
    engine::Ref<engine::Button> btn_goHome_;
    engine::Ref<engine::GameObject> reward_;
    engine::Ref<engine::GameObject> image_emphasis_;
    engine::Ref<GameUI_Goal> goals_;
};

}  // namespace qx
