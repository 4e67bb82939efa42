/*
 * Edits a code point string through a caret and an anchor, whose span is the selection. Text
 * arrives as UTF-8, is decoded and filtered, then cut to the remaining room. Insert commits it,
 * while SetComposition keeps it apart from the committed text. Both indices stay within the text,
 * and they are equal when nothing is selected.
 */
#include "ui/TextEditing.h"

#include "ui/Utf8.h"

namespace engine {

std::string ToUtf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) AppendUtf8(out, c);
    return out;
}

std::string TextEditing::Utf8() const {
    return ToUtf8(text_);
}

std::string TextEditing::SelectedUtf8() const {
    return ToUtf8(text_.substr(selectionStart(), selectionEnd() - selectionStart()));
}

std::u32string TextEditing::Filtered(const std::string& utf8) const {
    std::u32string out;
    Utf8Reader reader(utf8);
    char32_t c;
    while (reader.Next(c))
        if (!accepts || accepts(c)) out += c;
    return out;
}

size_t TextEditing::Room() const {
    // The largest size_t stands for unlimited, so callers need only one comparison.
    if (limit == 0) return static_cast<size_t>(-1);
    // The limit may be lowered below the current length; testing first keeps the unsigned
    // subtraction from wrapping.
    return text_.size() >= limit ? 0 : limit - text_.size();
}

void TextEditing::SetText(const std::string& utf8) {
    text_.clear();
    composition_.clear();
    caret_ = anchor_ = 0;
    Insert(utf8);
}

void TextEditing::DeleteSelection() {
    if (!HasSelection()) return;
    const size_t start = selectionStart();
    text_.erase(start, selectionEnd() - start);
    caret_ = anchor_ = start;
}

void TextEditing::Insert(const std::string& utf8) {
    composition_.clear();
    std::u32string typed = Filtered(utf8);
    // Input that is filtered away entirely leaves the selection alone.
    if (typed.empty()) return;
    DeleteSelection();
    // Measured after the selection is gone, so its space counts: with limit 5, replacing 2 of 5
    // characters by "xyz" inserts "xy".
    if (typed.size() > Room()) typed.resize(Room());
    text_.insert(caret_, typed);
    caret_ += typed.size();
    anchor_ = caret_;
}

void TextEditing::SetComposition(const std::string& utf8) {
    std::u32string composing = Filtered(utf8);
    // Only the first update of a composition removes the selection; later ones just replace the
    // composing text.
    if (!composing.empty() && composition_.empty()) DeleteSelection();
    // What could not be committed is not shown either.
    if (composing.size() > Room()) composing.resize(Room());
    composition_ = std::move(composing);
}

void TextEditing::Backspace() {
    if (HasSelection()) return DeleteSelection();
    if (caret_ == 0) return;
    text_.erase(--caret_, 1);
    anchor_ = caret_;
}

void TextEditing::Delete() {
    if (HasSelection()) return DeleteSelection();
    if (caret_ >= text_.size()) return;
    text_.erase(caret_, 1);
}

void TextEditing::MoveCaret(int delta, bool extend) {
    if (!extend && HasSelection()) {
        MoveCaretTo(delta < 0 ? selectionStart() : selectionEnd(), false);
        return;
    }
    // Signed arithmetic lets a step left of 0 be detected instead of wrapping round.
    const long long target = static_cast<long long>(caret_) + delta;
    MoveCaretTo(target < 0 ? 0 : static_cast<size_t>(target), extend);
}

void TextEditing::MoveCaretTo(size_t index, bool extend) {
    caret_ = index > text_.size() ? text_.size() : index;
    if (!extend) anchor_ = caret_;
}

void TextEditing::SelectAll() {
    anchor_ = 0;
    caret_ = text_.size();
}

}  // namespace engine
