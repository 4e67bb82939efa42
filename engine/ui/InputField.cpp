#include "ui/InputField.h"

#include "core/GameObject.h"
#include "core/Runtime.h"
#include "input/Input.h"
#include "ui/EventSystem.h"
#include "ui/Utf8.h"

namespace engine {

void InputField::SetText(const std::string& text) {
    if (text == text_) return;
    SetTextWithoutNotify(text);
    onValueChanged.Raise(text_);
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    text_.clear();
    const bool wasFocused = focused_;
    focused_ = false;  // no caret while filtering
    Append(text);
    focused_ = wasFocused;
    Refresh();
}

bool InputField::Accepts(char32_t c) const {
    if (c < 0x20 || c == 0x7F) return false;  // control characters, line breaks
    switch (contentType) {
        case ContentType::IntegerNumber:
            return (c >= '0' && c <= '9') || c == '-';
        case ContentType::DecimalNumber:
            return (c >= '0' && c <= '9') || c == '-' || c == '.';
        case ContentType::Alphanumeric:
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        default:
            return true;
    }
}

void InputField::Append(const std::string& typed) {
    Utf8Reader reader(typed);
    char32_t c;
    size_t length = Utf8Length(text_);
    while (reader.Next(c)) {
        if (characterLimit > 0 && length >= static_cast<size_t>(characterLimit)) break;
        if (!Accepts(c)) continue;
        AppendUtf8(text_, c);
        ++length;
    }
    Refresh();
}

void InputField::Backspace() {
    if (text_.empty()) return;
    const size_t n = Utf8Length(text_);
    text_.resize(Utf8PrefixBytes(text_, n - 1));
    Refresh();
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    if (EventSystem::currentSelected() != &gameObject()) EventSystem::SetSelected(&gameObject());
    if (focused_) return;
    focused_ = true;
    caretClock_ = 0;
    Input::SetTextInputActive(true);
    Refresh();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    Input::SetTextInputActive(false);
    Refresh();
    onEndEdit.Raise(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}
void InputField::OnSelect() {
    ActivateInputField();
}
void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::OnDisable() {
    if (EventSystem::currentSelected() == &gameObject()) EventSystem::SetSelected(nullptr);
    DeactivateInputField();
}

void InputField::Update() {
    if (!focused_) return;
    caretClock_ += Runtime::Current().time().unscaledDeltaTime();
    const std::string before = text_;
    if (!Input::inputString().empty()) Append(Input::inputString());
    if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
    if (text_ != before) onValueChanged.Raise(text_);
    if (Input::GetKeyDown(KeyCode::Return)) {
        EventSystem::SetSelected(nullptr);
        DeactivateInputField();
    }
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    if (focused_) Refresh();
}

void InputField::Refresh() {
    if (Graphic* p = placeholder.get()) p->tint.a = text_.empty() && !focused_ ? 1.0f : 0.0f;
    Text* t = textComponent.get();
    if (!t) return;
    shown_.clear();
    if (contentType == ContentType::Password)
        shown_.assign(Utf8Length(text_), '*');
    else
        shown_ = text_;
    // The caret blinks at two hertz.
    if (focused_ && static_cast<long long>(caretClock_ * 2) % 2 == 0) shown_ += '|';
    t->richText = false;
    t->SetText(shown_);
}

}  // namespace engine
