#pragma once

#include <string>
#include <vector>

#include "core/Event.h"
#include "core/Math.h"
#include "core/Object.h"
#include "core/Runtime.h"
#include "frame/Engine.h"

namespace engine {

class BoxCollider2D;
class GameObject;

// SelectAll is the platform's select-all chord (Ctrl+A / Cmd+A), as one key.
enum class KeyCode { Escape, Return, Backspace, Delete, Left, Right, Tab, Space, Home, End, Shift,
                     SelectAll, Count };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{};
    Vec2 deltaPosition{};
    TouchPhase phase = TouchPhase::Began;
};

// Pointer, touch and key state of the current frame, with the queue the
// platform layer (window, browser, script) fills between frames.
//
// Every held pointer counts as a touch, the mouse included, so mouse and
// finger play the same. With multi-touch off only the first pointer that goes
// down is seen until it is released. The back key is KeyCode::Escape.
// Positions are screen pixels, origin bottom-left, y up.
class Input final : public RuntimeExtension {
  public:
    explicit Input(Runtime&) {}
    static Input& Get() {
        Engine::Ensure();
        return Runtime::Current().Extension<Input>();
    }

    // ---- queries, valid during a frame ----
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static Vec2 mousePosition();
    static int touchCount();
    static Touch GetTouch(int index);
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Text typed this frame (UTF-8), including what an input method committed.
    static const std::string& inputString();
    // The input method's text still being composed (a Hangul syllable while it
    // is typed); empty when nothing is. Holds until the method changes it.
    static const std::string& compositionString();
    // Text pasted this frame (from the clipboard), apart from typed text.
    static const std::string& pastedString();
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    // Whether a text field wants the platform keyboard (backends show it).
    static bool textInputActive();
    static void SetTextInputActive(bool active);

    // ---- feeding, from the platform layer ----
    enum class PointerAction { Down, Move, Up };
    void QueuePointer(PointerAction action, int pointerId, Vec2 screen);
    void QueueKey(KeyCode key, bool down);
    void QueueText(const std::string& utf8);
    void QueueComposition(const std::string& utf8);
    void QueuePaste(const std::string& utf8);
    void QueueScroll(Vec2 screen, Vec2 delta);
    void QueuePause(bool paused);

    // Applies the queue: state for the queries, and each pointer event in order
    // to the UI and to world pointer handlers. Run at the start of a frame.
    void BeginFrame();

    // Application pause (true) and resume (false), delivered at the start of a frame.
    Event<bool> onApplicationPause;

  private:
    struct QueuedEvent {
        enum class Kind { Pointer, Key, Text, Composition, Paste, Scroll, Pause } kind = Kind::Pointer;
        PointerAction action = PointerAction::Down;
        int id = 0;
        Vec2 position{}, delta{};
        KeyCode key = KeyCode::Escape;
        bool flag = false;
        std::string text;
    };
    struct PointerState {
        int id = 0;
        Vec2 position{}, delta{};
        bool held = false;
        TouchPhase phase = TouchPhase::Began;
        bool downThisFrame = false, upThisFrame = false;
        Ref<GameObject> worldPress;  // the world object this pointer pressed
    };

    void ApplyPointer(const QueuedEvent& e);
    void PressWorld(PointerState& p);
    template <class Fn>
    static void CallMouseHandlers(GameObject* object, Fn&& fn);
    PointerState* Find(int id);
    bool Accepts(int id) const;

    std::vector<QueuedEvent> queue_;
    std::vector<QueuedEvent> applying_;
    std::vector<PointerState> pointers_;
    std::vector<BoxCollider2D*> worldHits_;
    bool keys_[static_cast<int>(KeyCode::Count)] = {};
    bool keysDown_[static_cast<int>(KeyCode::Count)] = {};
    bool keysUp_[static_cast<int>(KeyCode::Count)] = {};
    std::string inputString_;
    std::string compositionString_;
    std::string pastedString_;
    Vec2 mousePosition_{};
    bool mouseDown_ = false, mouseUp_ = false;
    bool multiTouch_ = true;
    bool textInput_ = false;
    int primaryPointer_ = -1;  // with multi-touch off, the pointer that is seen
};

}  // namespace engine
