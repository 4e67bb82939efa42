#pragma once

#include <functional>

#include "core/Component.h"
#include "core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace qx {

class GameUI_Goal;

// The plain in-game readout: the level's goals on the bar "Goals" (with the
// score), the combo while one runs, and an end panel with the result and
// buttons to play again or leave. Its objects are children of the canvas it
// sits on: "Goals", "Text_combo", "Panel_end" with "Card/Text_result",
// "Card/Btn_retry" and "Card/Btn_back".
class PuzzleHud : public engine::Component {
  protected:
    void Awake() override;
    void Update() override;

  private:
    void AfterInterstitial(const char* title);
    void ShowEnd(const char* title);
    void OnClick(const char* path, std::function<void()> action);

    engine::Ref<GameUI_Goal> goals_;
    engine::Ref<engine::Text> combo_;
    engine::Ref<engine::GameObject> panel_;
    engine::Ref<engine::Text> result_;
    int shownScore_ = -1;
    int shownCombo_ = -1;
};

}  // namespace qx
