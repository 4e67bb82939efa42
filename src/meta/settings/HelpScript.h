#pragma once

#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Object.h"

namespace engine {
class Button;
class CutoutMask;
class GameObject;
}  // namespace engine

namespace qx {

// The help tour: one page after another, each framing the button it explains
// in a hole of the dimming layer, every other button off until the end.
class HelpScript : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> helps;  // the pages, "Page_0", "Page_1", ...
    std::vector<std::string> helpTargetBtns;            // the object each page explains, by name
    engine::Ref<engine::CutoutMask> currBg_hole;
    engine::Ref<engine::Button> nextButton;
    int currentIdx = 0;

    void showHelp(int index);
    void Next();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void PlaceNextButton(engine::GameObject& page);
    void DisableButtons();
    void RestoreButtons();

    struct Disabled {
        engine::Ref<engine::Button> button;
        bool was;
    };
    std::vector<Disabled> allButtons_;
};

}  // namespace qx
