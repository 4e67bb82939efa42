#pragma once

#include <functional>
#include <map>
#include <vector>

#include "core/Component.h"
#include "core/Object.h"

namespace engine {
class GameObject;
}

namespace qx {

class PopupBase;

// A screen object that owns popups: each popup registers itself under its id.
class PopupHost : public engine::Component {
  public:
    std::map<int, engine::Ref<PopupBase>> popups;

    // True when a registered popup other than `except` is shown.
    bool AnyPopupShown(const PopupBase* except = nullptr) const;
    // The shown popup that opened last, or null.
    PopupBase* TopPopup() const;
    // The device's back key: closes the popup on top; with none open, asks
    // whether to quit.
    void OnBackKey();

    // Kept by the popups as they open and close.
    void NoteOpened(PopupBase& popup);
    void NoteClosed(PopupBase& popup);

  private:
    std::vector<engine::Ref<PopupBase>> openOrder_;
};

// The lobby and home screens: two full-screen touch guards behind their
// popups, "TouchGuard_1" under the first popup and "TouchGuard_2" under a
// popup opened over it. Touching a guard closes the popups of its layer.
class GuardedPopupHost : public PopupHost {
  public:
    // While it answers true (a tutorial runs), touching a guard does nothing.
    static inline std::function<bool()> tutorialRunning;

    void f_cameraTouchBan(int depth);
    void f_cameraTouchEnable(int depth);
    void ClosePopupByDepth(int depth);
    virtual void OnClicked_touchGuard(int num);

    engine::GameObject* touchGuard(int num) const;

  protected:
    void Awake() override;

  private:
    engine::Ref<engine::GameObject> touchGuard1_;
    engine::Ref<engine::GameObject> touchGuard2_;
};

// The lobby of a place type: the host of lobby popups while a place of that
// type is current.
class LobbyPopupHost : public GuardedPopupHost {
  public:
    virtual int placeType() const = 0;
};

// The home screen: touching the first guard also lowers one guard more.
class HomePopupHost : public GuardedPopupHost {
  public:
    void OnClicked_touchGuard(int num) override;
};

// The puzzle screen: its popups raise no guards of the host.
class PuzzlePopupHost : public PopupHost {};

// The store: one guard, "TouchGuard", shown with any of its popups.
class StorePopupHost : public PopupHost {
  public:
    void SetTouchGuard(bool shown);
    void OnClicked_touchGuard();

  protected:
    void Awake() override;

  private:
    engine::Ref<engine::GameObject> touchGuard_;
};

}  // namespace qx
