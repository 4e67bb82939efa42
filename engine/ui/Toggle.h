#pragma once

#include <vector>

#include "ui/Selectable.h"

namespace engine {

class ToggleGroup;

// An on / off switch. Its check graphic is shown (tint alpha 1) when on and
// hidden when off. In a group, turning one on turns the others off.
class Toggle final : public Selectable, public IPointerClickHandler {
  public:
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void SetGroup(ToggleGroup* group);
    ToggleGroup* group() const { return group_.get(); }

    void OnPointerClick(PointerEventData& e) override;

  protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void Apply(bool on, bool notify);
    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

class ToggleGroup final : public Component {
  public:
    bool allowSwitchOff = false;
    // Called by toggles; keeps at most one on.
    void NotifyOn(Toggle& toggle);
    bool AnyOn() const;
    void Register(Toggle& t);
    void Unregister(Toggle& t);

  private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
