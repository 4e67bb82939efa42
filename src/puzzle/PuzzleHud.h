#pragma once

#include <functional>

#include "core/Component.h"
#include "core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace qx {

// The plain in-game readout: the score as a number, the combo while one runs,
// and an end panel with the result and a button to play again. Its objects are
// children of the canvas it sits on: "Text_score", "Text_combo", "Panel_end"
// with "Card/Text_result" and "Card/Btn_retry".
class PuzzleHud : public engine::Component {
  protected:
    void Awake() override;
    void Update() override;

  private:
    void AfterInterstitial(const char* title);
    void ShowEnd(const char* title);
    void OnClick(const char* path, std::function<void()> action);

    engine::Ref<engine::Text> score_;
    engine::Ref<engine::Text> combo_;
    engine::Ref<engine::GameObject> panel_;
    engine::Ref<engine::Text> result_;
    int shownScore_ = -1;
    int shownCombo_ = -1;
};

}  // namespace qx
