#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace engine {

// The text of a single-line field while it is edited: the committed text, the
// caret and the selection (both in code points), and the input method's
// composition, shown at the caret until the method commits it. Every change
// goes through the accepted-character filter and the length limit, which
// counts code points of the committed text.
class TextEditing {
  public:
    std::function<bool(char32_t)> accepts;  // empty: every character
    size_t limit = 0;                       // 0: no limit

    const std::u32string& text() const { return text_; }
    std::string Utf8() const;
    size_t caret() const { return caret_; }
    bool HasSelection() const { return anchor_ != caret_; }
    size_t selectionStart() const { return anchor_ < caret_ ? anchor_ : caret_; }
    size_t selectionEnd() const { return anchor_ < caret_ ? caret_ : anchor_; }
    std::string SelectedUtf8() const;
    const std::u32string& composition() const { return composition_; }
    bool IsComposing() const { return !composition_.empty(); }

    // Replaces everything (filtered, cut at the limit); the caret goes to the end.
    void SetText(const std::string& utf8);
    // Typed, committed or pasted text: replaces the selection and goes in at
    // the caret, as much as the limit leaves room for. Ends a composition.
    void Insert(const std::string& utf8);
    // The input method's text in progress (empty ends it without a commit).
    // It replaces the selection when it begins.
    void SetComposition(const std::string& utf8);

    // Removes the selection, or the code point before / after the caret.
    void Backspace();
    void Delete();
    // Moves the caret by code points; with `extend` the selection grows from
    // where it was anchored, otherwise a selection collapses to its edge.
    void MoveCaret(int delta, bool extend);
    void MoveCaretTo(size_t index, bool extend);
    void SelectAll();

    // How much committed text may still go in before the limit.
    size_t Room() const;

  private:
    void DeleteSelection();
    std::u32string Filtered(const std::string& utf8) const;

    std::u32string text_;
    std::u32string composition_;
    size_t caret_ = 0;
    size_t anchor_ = 0;
};

std::string ToUtf8(const std::u32string& text);

}  // namespace engine
