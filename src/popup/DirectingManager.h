#pragma once

#include <functional>
#include <string>

#include "core/Component.h"
#include "core/Object.h"

namespace engine {
class Button;
class EventSystem;
class GameObject;
class Text;
}  // namespace engine

namespace qx {

// The overlay above every screen for the whole run: the network error popup
// (with an optional retry), the exit popup, the wait cover, the short floating
// texts (toasts), the input block and the camera shake. Other code reaches it
// only through the event hub.
class DirectingManager : public engine::Component {
  public:
    static constexpr const char* kToastTemplate = "SimpleTxt";
    static constexpr float kErrorTextHeight = 130;
    static constexpr float kErrorTextHeightRetry = 180;

    engine::Ref<engine::GameObject> touchGuard;
    engine::Ref<engine::GameObject> popup_error;
    engine::Ref<engine::Button> btn_ok;
    engine::Ref<engine::Button> btn_retry;
    engine::Ref<engine::Text> text_error;
    engine::Ref<engine::GameObject> popup_exit;
    engine::Ref<engine::Text> text_exit;
    engine::Ref<engine::Text> text_warn;
    engine::Ref<engine::Button> btn_continue;
    engine::Ref<engine::Button> btn_exit;
    engine::Ref<engine::Text> exit_txt;
    engine::Ref<engine::GameObject> popup_wait;

    void OpenErrorPopup(const std::string& error, int type, std::function<void()> retryAction);
    void CloseErrorPopup();
    void OpenExitPopup();
    void CloseExitPopup();
    void SetSimpleTextPop(engine::GameObject* parent, const std::string& text);
    void ShakeCamera(int combo);
    void SetActive_userInput(bool toWait);
    void SetActive_touchGuard(bool flag);

    static inline DirectingManager* directingManager = nullptr;
    static void ResetForTest() { directingManager = nullptr; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void FindParts();
    void Subscribe();
    void ShowDialog(engine::GameObject* dialog, bool shown);
    engine::EventSystem* eventSystem();

    engine::Ref<engine::EventSystem> eventSystem_;
};

}  // namespace qx
