#pragma once

#include "core/Component.h"
#include "core/Object.h"

namespace engine {
class Button;
}

namespace qx {

class PopupHost;

// A dialog of a screen. The screen (its host) initialises each popup once with
// its id and depth; the popup then registers itself in the host's map. The
// four kinds below differ in how they find their host and in what opening and
// closing does to it. Concrete popups fill in the three *_custom hooks.
class PopupBase : public engine::Component {
  public:
    engine::Ref<engine::Button> btn_exit;

    void InitPopup(int id, int depth);
    void RegisterPopup();
    void OpenPopup();
    void ClosePopup();

    int id() const { return _id; }
    int depth() const { return _depth; }
    bool initialized() const { return _initialized; }
    bool isShown() const;

  protected:
    // A dialog removed while shown (its scene unloaded) is no longer open.
    void OnDestroy() override;
    virtual void InitPopup_custom() {}
    virtual void OnOpenPopup_custom() {}
    virtual void OnClosePopup_custom() {}

    // The host of this kind, looked up on first use and cached; null when the
    // scene has none (then the popup is neither registered nor opened).
    virtual PopupHost* FindHost() = 0;
    PopupHost* host();
    // What opening and closing does to the host, around showing and hiding.
    virtual void OnShowing(PopupHost&, bool wasShown) { (void)wasShown; }
    virtual void OnShown(PopupHost&) {}
    virtual void OnHidden(PopupHost&) {}
    virtual bool InitializedOnlyOnceRegistered() const { return false; }

    bool _initialized = false;
    int _id = 0;
    int _depth = 1;

  private:
    void Show(bool shown);
    engine::Ref<PopupHost> host_;
};

// Popups of the lobby: the host is the lobby of the current place's type.
class Popup_Lobby : public PopupBase {
  protected:
    PopupHost* FindHost() override;
    void OnShowing(PopupHost& host, bool wasShown) override;
    void OnShown(PopupHost& host) override;
    void OnHidden(PopupHost& host) override;
};

// Popups of the home screen.
class Popup_Home : public Popup_Lobby {
  protected:
    PopupHost* FindHost() override;
};

// Popups of the puzzle screen: no guards, no multi-touch switch.
class Popup_Puzzle : public PopupBase {
  protected:
    PopupHost* FindHost() override;
};

// Popups of the store: its single guard is shown while one is open.
class Popup_Store : public PopupBase {
  protected:
    PopupHost* FindHost() override;
    void OnShown(PopupHost& host) override;
    void OnHidden(PopupHost& host) override;
    bool InitializedOnlyOnceRegistered() const override { return true; }
};

}  // namespace qx
