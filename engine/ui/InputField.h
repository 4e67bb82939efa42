#pragma once

#include <string>

#include "ui/Selectable.h"
#include "ui/Text.h"
#include "ui/TextEditing.h"

namespace engine {

// Single-line text entry. A tap focuses it and asks the platform for its
// keyboard; typed text goes in at the caret. The input method's composition
// (a Hangul syllable being typed) shows at the caret in the accent colour
// until it is committed. Left / Right / Home / End move the caret (with Shift
// they select), Backspace and Delete remove the selection or one character,
// select-all selects everything and a paste replaces the selection. Return
// (or a tap elsewhere) ends the edit. The text component shows the text
// (masked for passwords) with a blinking caret while focused; the placeholder
// shows while it is empty. `characterLimit` counts code points.
class InputField final : public Selectable, public IPointerClickHandler, public ISelectHandler {
  public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };

    static constexpr const char* kCompositionColour = "#7B5CE6";
    static constexpr const char* kSelectionColour = "#2F8CFF";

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
    // The edit state: caret, selection, composition.
    const TextEditing& editing() const { return editing_; }

    // Inserts what the user typed at the caret, filtered by the content type
    // and the limit.
    void Append(const std::string& typed);
    void Backspace();

    // What the text component shows now (without the blinking caret).
    std::string ShownText(bool withCaret) const;

    void OnPointerClick(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;

  protected:
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    bool Accepts(char32_t c) const;
    void PrepareEditing();
    void ApplyKeys();
    void Commit();
    void Refresh();

    TextEditing editing_;
    std::string text_;
    std::string shown_;
    bool focused_ = false;
    double caretClock_ = 0;
};

}  // namespace engine
