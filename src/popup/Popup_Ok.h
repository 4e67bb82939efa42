#pragma once

#include <functional>

#include "core/Component.h"
#include "core/Object.h"
#include "popup/CarriedPopup.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace qx {

// The confirmation dialog of the cross-scene canvas: a title, a description
// and one OK button that runs `action`.
class Popup_Ok : public engine::Component, public CarriedPopup {
  public:
    // Starts the puzzle again from whichever screen is showing; the scene
    // navigation installs it (SceneHandler::ReplayPuzzle).
    static inline std::function<void()> replayPuzzle;

    engine::Ref<engine::GameObject> t_box;
    engine::Ref<engine::Text> text_title;
    engine::Ref<engine::Text> text_description;
    engine::Ref<engine::Button> btn_ok;
    std::function<void()> action;

    void InitPopup() override;
    void OpenPopup() override;
    void ClosePopup() override;
    void SetPopup(int mode);
    void OpenPopup_inviteMission();
    void OnClick_ok();
};

}  // namespace qx
