#pragma once

#include "popup/PopupBase.h"
#include "popup/PopupHost.h"

namespace qx {

// The showcase's one popup: a notice with a close button.
class ShowcasePopup final : public Popup_Home {};

// The showcase screen as a popup host: its buttons open the popup, raise a
// network error with a retry and float a toast, and the back key asks to quit,
// as the first screen of the game does.
class ShowcaseScreen final : public HomePopupHost {
  public:
    static constexpr int kPopupId = 1;

  protected:
    void Awake() override;
    void Update() override;

  private:
    void OnButton(const char* name, void (ShowcaseScreen::*action)());
    void OpenPopup();
    void RaiseError();
    void FloatToast();
};

}  // namespace qx
