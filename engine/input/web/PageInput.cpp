/*
 * Connects a web page to the engine's input queue. PageInput calls out to external C functions to
 * start listening and to ask for text input, while the exported functions below take the page's
 * events, convert them and queue them in Input. Each exported function first checks for a current
 * runtime and drops the event if there is none.
 */
#include "input/web/PageInput.h"

#include <emscripten/emscripten.h>

#include "core/Runtime.h"
#include "input/Input.h"
#include "render/Screen.h"

extern "C" {
int qx_page_input_listen(const char* selector);
void qx_page_input_want_text(int wanted);
}

namespace engine {
namespace {

bool HasRuntime() {
    return Runtime::HasCurrent();
}

}  // namespace

bool PageInput::Attach(const std::string& canvasSelector) {
    return qx_page_input_listen(canvasSelector.c_str()) != 0;
}

void PageInput::FollowTextInput() {
    if (HasRuntime()) qx_page_input_want_text(Input::textInputActive() ? 1 : 0);
}

}  // namespace engine

using engine::Input;

extern "C" {

// Action 0 is down, 2 is up and any other number is a move. The page's y runs down, so at a height
// of 600 a y of 100 becomes 500. The keep-alive mark stops the linker from removing a function
// that no C++ code calls.
EMSCRIPTEN_KEEPALIVE void qx_page_input_pointer(int action, int pointerId, float x, float y) {
    if (!engine::HasRuntime()) return;
    const auto a = action == 0   ? Input::PointerAction::Down
                   : action == 2 ? Input::PointerAction::Up
                                 : Input::PointerAction::Move;
    const float height = static_cast<float>(engine::Screen::height());
    Input::Get().QueuePointer(a, pointerId, {x, height - y});
}

EMSCRIPTEN_KEEPALIVE void qx_page_input_scroll(float x, float y, float dx, float dy) {
    if (!engine::HasRuntime()) return;
    const float height = static_cast<float>(engine::Screen::height());
    // Only the position is flipped; the scroll amounts pass through with their signs unchanged.
    Input::Get().QueueScroll({x, height - y}, {dx, dy});
}

EMSCRIPTEN_KEEPALIVE void qx_page_input_key(int key, int down) {
    if (!engine::HasRuntime()) return;
    using engine::KeyCode;
    // The page sends an index into this table, so the order is part of the interface: 0 is Escape
    // and 9 is SelectAll. Inserting a key in the middle would shift the later ones.
    static const KeyCode kKeys[] = {KeyCode::Escape, KeyCode::Return, KeyCode::Backspace,
                                    KeyCode::Delete, KeyCode::Left,   KeyCode::Right,
                                    KeyCode::Home,   KeyCode::End,    KeyCode::Shift,
                                    KeyCode::SelectAll};
    if (key < 0 || key >= static_cast<int>(sizeof kKeys / sizeof kKeys[0])) return;
    Input::Get().QueueKey(kKeys[key], down != 0);
}

EMSCRIPTEN_KEEPALIVE void qx_page_input_text(const char* utf8) {
    if (!engine::HasRuntime() || !utf8) return;
    Input::Get().QueueText(utf8);
}

// Null is dropped, but an empty string is still queued.
EMSCRIPTEN_KEEPALIVE void qx_page_input_composition(const char* utf8) {
    if (!engine::HasRuntime() || !utf8) return;
    Input::Get().QueueComposition(utf8);
}

EMSCRIPTEN_KEEPALIVE void qx_page_input_paste(const char* utf8) {
    if (!engine::HasRuntime() || !utf8) return;
    Input::Get().QueuePaste(utf8);
}

EMSCRIPTEN_KEEPALIVE void qx_page_input_pause(int paused) {
    if (!engine::HasRuntime()) return;
    Input::Get().QueuePause(paused != 0);
}

}  // extern "C"
