/*
 * Holds an on/off state and keeps grouped toggles exclusive. Clicks and setters go through Apply,
 * which stores the state, lets the group switch the others off, updates the check graphic and
 * raises the event last. The group turns others off through their own SetIsOn, so their events
 * come before that of the toggle turned on, even when that one changes silently.
 */
#include "ui/Toggle.h"

#include <algorithm>

#include "core/GameObject.h"

namespace engine {

void Toggle::Awake() {
    Selectable::Awake();
    Apply(isOn_, false);
}

void Toggle::SetIsOn(bool on) {
    Apply(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Apply(on, false);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (auto* old = group_.get()) old->Unregister(*this);
    group_ = group;
    if (group) {
        group->Register(*this);
        // A toggle that joins while on wins over the one already on.
        if (isOn_) group->NotifyOn(*this);
    }
}

void Toggle::Apply(bool on, bool notify) {
    ToggleGroup* g = group_.get();
    // The last toggle of a group that may not be empty stays on.
    if (!on && isOn_ && g && !g->allowSwitchOff) on = true;
    const bool changed = on != isOn_;
    isOn_ = on;
    // isOn_ is already stored here, so listeners of the others see this toggle on.
    if (on && g) g->NotifyOn(*this);
    if (Graphic* check = graphic.get()) check->tint.a = on ? 1.0f : 0.0f;
    if (changed && notify) onValueChanged.Raise(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::LateUpdate() {
    Selectable::LateUpdate();
    // Reapplied so that a graphic assigned or retinted later still matches the state.
    if (Graphic* check = graphic.get()) check->tint.a = isOn_ ? 1.0f : 0.0f;
}

void Toggle::OnDestroy() {
    if (auto* g = group_.get()) g->Unregister(*this);
}

void ToggleGroup::Register(Toggle& t) {
    // Removing first prevents duplicates; it also drops references to toggles that are gone.
    Unregister(t);
    toggles_.emplace_back(&t);
}

void ToggleGroup::Unregister(Toggle& t) {
    toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                  [&](const Ref<Toggle>& r) { return !r || r.get() == &t; }),
                   toggles_.end());
}

void ToggleGroup::NotifyOn(Toggle& on) {
    for (auto& ref : toggles_) {
        Toggle* t = ref.get();
        if (t && t != &on && t->isOn()) {
            // Switch the other off directly: the group rule must not keep it on.
            const bool keep = allowSwitchOff;
            allowSwitchOff = true;
            // Passing false never calls NotifyOn again, so this does not recurse.
            t->SetIsOn(false);
            allowSwitchOff = keep;
        }
    }
}

bool ToggleGroup::AnyOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(),
                       [](const Ref<Toggle>& r) { return r && r->isOn(); });
}

}  // namespace engine
