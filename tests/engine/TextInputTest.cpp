/*
 * Drives text editing at two levels. The first tests run lists of operations straight on a
 * TextEditing and read back its text, caret, selection and composition. The later ones queue keys,
 * text, pastes and compositions on Input, and a runtime step delivers them to an InputField that
 * the fixture has already focused with a tap. Input that is queued has no effect until the next
 * frame, so each check follows a step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "input/Input.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Text.h"
#include "ui/TextEditing.h"

using namespace engine;
using engine_test::UiFixture;

namespace {

// One editing step: an operation on the edit state.
struct Op {
    // Insert and Compose use only the text, Move and Shift only the delta, and the rest use
    // neither.
    enum Kind { Insert, Compose, Back, Del, Move, Shift, Home, EndShift, All } kind;
    std::string text;
    int delta;
    Op(Kind k, std::string t = "", int d = 0) : kind(k), text(std::move(t)), delta(d) {}
};

// The expectations describe the state after the last operation. Caret and limit count code points,
// not bytes: "안녕하!세요" expects caret 4, just behind the "!". A limit of 0 means no limit.
struct EditCase {
    const char* name;
    size_t limit;
    std::vector<Op> ops;
    const char* text;
    size_t caret;
    const char* selected;
    const char* composing;
};

void Apply(TextEditing& e, const Op& op) {
    switch (op.kind) {
        case Op::Insert: return e.Insert(op.text);
        case Op::Compose: return e.SetComposition(op.text);
        case Op::Back: return e.Backspace();
        case Op::Del: return e.Delete();
        case Op::Move: return e.MoveCaret(op.delta, false);
        case Op::Shift: return e.MoveCaret(op.delta, true);
        case Op::Home: return e.MoveCaretTo(0, false);
        // The caret may stand behind the last character, so the text's size is a valid position.
        case Op::EndShift: return e.MoveCaretTo(e.text().size(), true);
        case Op::All: return e.SelectAll();
    }
}

TEST(TextEditingTest, CaretSelectionCompositionAndLimit) {
    // Worked example for the paste over a selection: the limit is 4 and "ab" of "abcd" is
    // selected, so "cd" stays and leaves room for two. "XYZW" is cut to "XY" and the caret ends at
    // 2. In the collapse case the caret is at 1 with "bcd" selected, and a move by 1 goes to the
    // selection's right edge, 4, not to 2.
    const EditCase cases[] = {
        {"typing goes in at a moved caret", 0,
         {{Op::Insert, "안녕하세요"}, {Op::Move, "", -2}, {Op::Insert, "!"}},
         "안녕하!세요", 4, "", ""},
        {"backspace and delete work inside the text", 0,
         {{Op::Insert, "abcdef"}, {Op::Move, "", -3}, {Op::Back}, {Op::Del}},
         "abef", 2, "", ""},
        {"backspace at the start and delete at the end do nothing", 0,
         {{Op::Insert, "ab"}, {Op::Del}, {Op::Home}, {Op::Back}}, "ab", 0, "", ""},
        {"the caret stops at both ends", 0,
         {{Op::Insert, "ab"}, {Op::Move, "", 5}, {Op::Move, "", -9}}, "ab", 0, "", ""},
        {"shift selects and typing replaces the selection", 0,
         {{Op::Insert, "닉네임변경"}, {Op::Shift, "", -2}, {Op::Insert, "짱"}},
         "닉네임짱", 4, "", ""},
        {"a collapsed selection goes to its edge", 0,
         {{Op::Insert, "abcd"}, {Op::Shift, "", -3}, {Op::Move, "", 1}}, "abcd", 4, "", ""},
        {"select all then backspace empties", 0,
         {{Op::Insert, "abc"}, {Op::All}, {Op::Back}}, "", 0, "", ""},
        {"a selection stays selected", 0,
         {{Op::Insert, "abcd"}, {Op::Home}, {Op::Move, "", 1}, {Op::EndShift}}, "abcd", 4, "bcd",
         ""},
        {"the limit cuts typed text", 5, {{Op::Insert, "가나다"}, {Op::Insert, "라마바사"}},
         "가나다라마", 5, "", ""},
        {"a paste over a selection counts the room the selection frees", 4,
         {{Op::Insert, "abcd"}, {Op::Home}, {Op::Shift, "", 2}, {Op::Insert, "XYZW"}},
         "XYcd", 2, "", ""},
        {"a composition shows at the caret and is committed there", 0,
         {{Op::Insert, "가다"}, {Op::Move, "", -1}, {Op::Compose, "ㄴ"}, {Op::Compose, "나"}},
         "가다", 1, "", "나"},
        {"the commit replaces the composition", 0,
         {{Op::Insert, "가다"}, {Op::Move, "", -1}, {Op::Compose, "나"}, {Op::Insert, "나"}},
         "가나다", 2, "", ""},
        {"a composition replaces the selection when it begins", 0,
         {{Op::Insert, "abc"}, {Op::All}, {Op::Compose, "ㅎ"}}, "", 0, "", "ㅎ"},
        {"a composition beyond the limit is not shown", 2,
         {{Op::Insert, "가나"}, {Op::Compose, "다"}}, "가나", 2, "", ""},
        {"a cancelled composition leaves the text", 0,
         {{Op::Insert, "가"}, {Op::Compose, "나"}, {Op::Compose, ""}}, "가", 1, "", ""},
    };
    for (const auto& c : cases) {
        TextEditing e;
        // Set before the operations run, because the limit is applied while text goes in.
        e.limit = c.limit;
        for (const Op& op : c.ops) Apply(e, op);
        EXPECT_EQ(e.Utf8(), c.text) << c.name;
        EXPECT_EQ(e.caret(), c.caret) << c.name;
        EXPECT_EQ(e.SelectedUtf8(), c.selected) << c.name;
        EXPECT_EQ(ToUtf8(e.composition()), c.composing) << c.name;
    }
}

TEST(TextEditingTest, FilterDropsRefusedCharactersFromTypedAndPastedText) {
    TextEditing e;
    // The filter sees one code point at a time and drops only those it refuses: "12ab3" leaves
    // "123", and "\n4" then adds just the "4".
    e.accepts = [](char32_t c) { return c >= '0' && c <= '9'; };
    e.Insert("12ab3");
    e.Insert("\n4");
    EXPECT_EQ(e.Utf8(), "1234");
}

// A focused field fed through the input queue as the window and the page feed it.
class InputFieldTest : public UiFixture {
  protected:
    InputFieldTest() {
        GameObject* o = MakeRect("Field", nullptr, {540, 960}, {800, 120});
        o->AddComponent<Image>();
        field = o->AddComponent<InputField>();
        // Placed from the parent's bottom-left corner, so {400, 60} is the middle of the 800 by
        // 120 field.
        GameObject* t = MakeRect("Text", o, {400, 60}, {760, 100});
        shown = t->AddComponent<Text>();
        field->textComponent = shown;
        field->characterLimit = 8;
        field->onValueChanged.Subscribe(*o, [this](const std::string& v) { changes.push_back(v); });
        runtime.Step(1.0f / 60);
        Tap({540, 960});
    }
    void Frame() { runtime.Step(1.0f / 60); }
    // Down and up are queued together and handled in one frame. A key that must stay held, such as
    // Shift, has to be queued by hand around these calls.
    void Key(KeyCode k) {
        Input::Get().QueueKey(k, true);
        Input::Get().QueueKey(k, false);
        Frame();
    }

    InputField* field = nullptr;
    Text* shown = nullptr;
    // Every value the field reports, in order, so a missing or an extra notification shows up.
    std::vector<std::string> changes;
};

TEST_F(InputFieldTest, ShowsTheHangulCompositionAtTheCaretUntilItIsCommitted) {
    ASSERT_TRUE(field->isFocused());
    ASSERT_TRUE(Input::textInputActive());
    Input::Get().QueueText("가다");
    Frame();
    Key(KeyCode::Left);
    Input::Get().QueueComposition("ㄴ");
    Frame();
    Input::Get().QueueComposition("나");
    Frame();
    EXPECT_EQ(field->text(), "가다");  // not committed yet
    // The argument asks for the caret, drawn as "|". It stands behind the coloured composition,
    // which is part of the shown text but not yet of text().
    EXPECT_EQ(field->ShownText(true),
              std::string("가<") + InputField::kCompositionColour + ">나</color>|다");
    // Backspace belongs to the input method while it composes.
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "가다");
    // The commit arrives as text; the composition goes with it.
    Input::Get().QueueText("나");
    Frame();
    EXPECT_EQ(field->text(), "가나다");
    EXPECT_EQ(field->ShownText(true), "가나|다");
    // Two entries only: neither the composition steps nor the ignored backspace reported a change.
    EXPECT_EQ(changes, (std::vector<std::string>{"가다", "가나다"}));
}

TEST_F(InputFieldTest, EditsInsideTheTextPastesAndKeepsTheLimit) {
    Input::Get().QueueText("abcdef");
    Frame();
    Key(KeyCode::Left);
    Key(KeyCode::Left);
    Key(KeyCode::Backspace);  // removes d
    Key(KeyCode::Delete);     // removes e
    EXPECT_EQ(field->text(), "abcf");
    // "abcf" uses 4 of the 8 places and the caret is before the "f", so only "코드12" of the paste
    // fits.
    Input::Get().QueuePaste("코드12345678");
    Frame();
    EXPECT_EQ(field->text(), "abc코드12f");  // cut at 8 code points
    // With everything selected the paste has all 8 places, and its 7 characters go in uncut.
    Key(KeyCode::SelectAll);
    Input::Get().QueuePaste("QX-1234");
    Frame();
    EXPECT_EQ(field->text(), "QX-1234");
    // Return ends the editing: the focus and the text input go, while the text stays on the Text
    // component.
    Key(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(Input::textInputActive());
    EXPECT_EQ(shown->text(), "QX-1234");
}

TEST_F(InputFieldTest, ShiftArrowsSelectAndTheSelectionShowsMarked) {
    Input::Get().QueueText("abcd");
    Frame();
    // No frame is stepped here, so the press is handled in the same frame as the first Left, ahead
    // of it. It stays down for both arrows.
    Input::Get().QueueKey(KeyCode::Shift, true);
    Key(KeyCode::Left);
    Key(KeyCode::Left);
    Input::Get().QueueKey(KeyCode::Shift, false);
    Frame();
    EXPECT_EQ(field->editing().SelectedUtf8(), "cd");
    EXPECT_EQ(field->ShownText(false),
              std::string("ab<") + InputField::kSelectionColour + ">cd</color>");
    // Text that could be read as markup is shown as it is.
    field->SetText("<b>x");
    EXPECT_EQ(field->ShownText(false), "<b>x");
    // Rich text has to be off here, or the Text would take the typed "<b>" for a tag instead of
    // drawing it.
    EXPECT_FALSE(shown->richText);
}

}  // namespace
