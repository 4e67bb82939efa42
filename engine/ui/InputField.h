#pragma once

#include <string>

#include "ui/Selectable.h"
#include "ui/Text.h"

namespace engine {

// Single-line text entry. A tap focuses it and asks the platform for its
// keyboard (on the desktop: the keyboard); typed text goes in, Backspace
// removes the last character, Return (or a tap elsewhere) ends the edit.
// The text component shows the text (masked for passwords) with a blinking
// caret while focused; the placeholder shows while it is empty.
class InputField final : public Selectable, public IPointerClickHandler, public ISelectHandler {
  public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // code points; 0 = none

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    // Inserts what the user typed, filtered by the content type and the limit.
    void Append(const std::string& typed);
    void Backspace();

    void OnPointerClick(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;

  protected:
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    bool Accepts(char32_t c) const;
    void Refresh();

    std::string text_;
    std::string shown_;
    bool focused_ = false;
    double caretClock_ = 0;
};

}  // namespace engine
