/*
 * Runs a one-line text edit: what the input system reports goes into the shared edit state
 * editing_, and Commit copies the result to text_ and redraws through Refresh. While focused,
 * Update does this on each call; Append, Backspace and SetTextWithoutNotify take the same path
 * from code. PrepareEditing comes before these edits, so they use the current filter and limit.
 * ActivateInputField and DeactivateInputField bracket the edit and switch the platform's text
 * input on and off.
 */
#include "ui/InputField.h"

#include "core/GameObject.h"
#include "core/Runtime.h"
#include "input/Input.h"
#include "ui/EventSystem.h"
#include "ui/Utf8.h"

namespace engine {

// contentType and characterLimit are public and may change between edits, so the limit is copied
// anew here, while the filter reads contentType when it is called. A negative limit becomes 0
// instead of wrapping to a huge size_t.
void InputField::PrepareEditing() {
    editing_.accepts = [this](char32_t c) { return Accepts(c); };
    editing_.limit = characterLimit > 0 ? static_cast<size_t>(characterLimit) : 0;
}

void InputField::SetText(const std::string& text) {
    if (text == text_) return;
    SetTextWithoutNotify(text);
    // Passes text_, read back from the edit state, not the argument.
    onValueChanged.Raise(text_);
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    PrepareEditing();
    editing_.SetText(text);
    Commit();
}

// Judges one character without its neighbours: the number types restrict the alphabet, not the
// form, so '-' passes at any position. Alphanumeric means ASCII letters and digits only.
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
    PrepareEditing();
    editing_.Insert(typed);
    Commit();
}

void InputField::Backspace() {
    PrepareEditing();
    editing_.Backspace();
    Commit();
}

// The only place that writes text_. It raises no event, so Append and Backspace stay silent and
// callers that must notify do so themselves.
void InputField::Commit() {
    text_ = editing_.Utf8();
    Refresh();
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    // Selecting may come back here through OnSelect; the test of focused_ follows it so that the
    // edit is not started twice.
    if (EventSystem::currentSelected() != &gameObject()) EventSystem::SetSelected(&gameObject());
    if (focused_) return;
    focused_ = true;
    caretClock_ = 0;
    PrepareEditing();
    editing_.MoveCaretTo(editing_.text().size(), false);
    Input::SetTextInputActive(true);
    Refresh();
}

// Clearing focused_ first makes a nested or repeated call return at once, so onEndEdit is raised
// once per edit. It is raised last, when the state and the display are settled.
void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    editing_.SetComposition("");
    editing_.MoveCaretTo(editing_.caret(), false);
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

// While the input method composes, it owns the editing keys.
void InputField::ApplyKeys() {
    // Update hands over the new composition after this call, so the test sees the earlier state: a
    // Backspace that empties the composition does not also delete typed text.
    if (editing_.IsComposing()) return;
    const bool shift = Input::GetKey(KeyCode::Shift);
    if (Input::GetKeyDown(KeyCode::Backspace)) editing_.Backspace();
    if (Input::GetKeyDown(KeyCode::Delete)) editing_.Delete();
    if (Input::GetKeyDown(KeyCode::Left)) editing_.MoveCaret(-1, shift);
    if (Input::GetKeyDown(KeyCode::Right)) editing_.MoveCaret(1, shift);
    if (Input::GetKeyDown(KeyCode::Home)) editing_.MoveCaretTo(0, shift);
    if (Input::GetKeyDown(KeyCode::End)) editing_.MoveCaretTo(editing_.text().size(), shift);
    if (Input::GetKeyDown(KeyCode::SelectAll)) editing_.SelectAll();
}

void InputField::Update() {
    if (!focused_) return;
    caretClock_ += Runtime::Current().time().unscaledDeltaTime();
    PrepareEditing();
    // A copy, because Commit overwrites text_. Comparing afterwards gives at most one
    // onValueChanged per Update, however many edits it made.
    const std::string before = text_;
    const size_t caretBefore = editing_.caret();
    if (!Input::inputString().empty()) editing_.Insert(Input::inputString());
    if (!Input::pastedString().empty()) editing_.Insert(Input::pastedString());
    ApplyKeys();
    editing_.SetComposition(Input::compositionString());
    if (editing_.caret() != caretBefore) caretClock_ = 0;  // a moved caret shows at once
    Commit();
    if (text_ != before) onValueChanged.Raise(text_);
    // During composition Return belongs to the input method. The explicit deactivation does
    // nothing if deselecting has already ended the edit.
    if (Input::GetKeyDown(KeyCode::Return) && !editing_.IsComposing()) {
        EventSystem::SetSelected(nullptr);
        DeactivateInputField();
    }
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    if (focused_) Refresh();
}

std::string InputField::ShownText(bool withCaret) const {
    const std::u32string& typed = editing_.text();
    // One '*' per code point keeps caret and selection indexes valid in the masked text.
    std::u32string visible = contentType == ContentType::Password
                                 ? std::u32string(typed.size(), U'*')
                                 : typed;
    // Colour tags only when the text itself cannot be read as markup.
    const bool marked = focused_ && visible.find(U'<') == std::u32string::npos &&
                        editing_.composition().find(U'<') == std::u32string::npos;
    const auto piece = [&](size_t from, size_t to) {
        return ToUtf8(visible.substr(from, to - from));
    };
    const size_t caret = editing_.caret();
    std::string out;
    // For "abcd" with 1 to 3 selected and the caret at 3, the result is a, the opening tag, bc,
    // the caret, the closing tag, d.
    if (focused_ && editing_.HasSelection()) {
        const size_t a = editing_.selectionStart(), b = editing_.selectionEnd();
        out = piece(0, a);
        if (marked) out += std::string("<") + kSelectionColour + ">";
        if (withCaret && caret == a) out += '|';
        out += piece(a, b);
        if (withCaret && caret == b) out += '|';
        if (marked) out += "</color>";
        return out + piece(b, visible.size());
    }
    out = piece(0, caret);
    if (focused_ && editing_.IsComposing()) {
        const std::u32string& composing = editing_.composition();
        const std::u32string shownComposition =
            contentType == ContentType::Password ? std::u32string(composing.size(), U'*') : composing;
        if (marked) out += std::string("<") + kCompositionColour + ">";
        out += ToUtf8(shownComposition);
        if (marked) out += "</color>";
    }
    if (withCaret) out += '|';
    return out + piece(caret, visible.size());
}

void InputField::Refresh() {
    if (Graphic* p = placeholder.get())
        p->tint.a = text_.empty() && !focused_ && !editing_.IsComposing() ? 1.0f : 0.0f;
    Text* t = textComponent.get();
    if (!t) return;
    // The caret blinks at two hertz.
    const bool caretOn = focused_ && static_cast<long long>(caretClock_ * 2) % 2 == 0;
    shown_ = ShownText(caretOn);
    t->richText = shown_.find("</color>") != std::string::npos;
    t->SetText(shown_);
}

}  // namespace engine
