#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Math.h"

namespace engine {

class GameObject;

// Scripted input for headless runs, one event per line:
//   <frame> press|move|release canvas|screen <x> <y> [pointer]
//   <frame> tap <object path>        press at the object's centre, release next frame
//   <frame> key escape|return|backspace
//   <frame> text <characters>
//   <frame> pause | resume
//   <frame> wait <object path>       hold the script until the object is shown
//   <frame> wait-gone <object path>  hold the script until it is no longer shown
//   <frame> wait-scene <name>        hold the script until that scene is loaded
//   <frame> wait-file <path>         hold the script until that file exists (a
//                                    signal from the process driving the test)
//   <frame> mark <name>              tell the process driving the test that the
//                                    script got here (through `marked`)
// '#' starts a comment. Frames count from 1 (the first frame stepped) on the
// script's own clock, which stands still while a wait holds: later frame
// numbers count on from the frame the wait was met. A path in tap or wait
// starts at a root, or else at the first shown object anywhere named by its
// first part ("Btn_open", "Popup_setting/Box/Btn_exit").
// "screen" coordinates are pixels from the top-left corner, as in a snapshot;
// "canvas" coordinates are canvas units from the top-left of the first canvas.
class InputScript {
  public:
    struct Step {
        enum class Kind { Press, Move, Release, Tap, Key, Text, Compose, Paste, Pause, Resume, Wait, WaitGone, WaitScene, WaitFile, LoadScene, Mark } kind;
        long long frame = 0;
        bool canvasSpace = false;
        Vec2 point{};
        int pointer = 0;
        std::string argument;  // path, key name or text
    };

    // How a "load-scene" step changes scene; the game routes it through its
    // own scene changes. Empty: the scene manager's plain load.
    static inline std::function<void(const std::string&)> sceneLoader;
    // Told the name of each "mark" step as it runs; empty: marks go nowhere.
    static inline std::function<void(const std::string&)> marked;

    // Nullopt on the first malformed line, with `error` saying which and why.
    static std::optional<InputScript> Parse(std::string_view text, std::string* error);

    // Advances one frame: queues the events now due into the current
    // runtime's input. Taps resolve their object when they are due.
    void Feed();
    // The script frame of its last event (a tap's release included).
    long long lastFrame() const;
    // True once every step has run and every tap is released.
    bool done() const { return next_ == steps_.size() && pendingReleases_.empty(); }
    // The step a wait holds on, or null.
    const Step* waitingOn() const;
    const std::vector<Step>& steps() const { return steps_; }

    // The screen point (pixels, origin bottom-left) at the centre of an object,
    // or nullopt when it does not exist or is not shown.
    static std::optional<Vec2> ScreenPointOf(std::string_view path);
    // The shown object at a path (see above), or null.
    static GameObject* FindShown(std::string_view path);

  private:
    bool Run(const Step& step);  // false: a wait that is not met yet
    std::vector<Step> steps_;
    size_t next_ = 0;
    long long frame_ = 0;   // the script's clock
    long long feeds_ = 0;   // frames fed
    bool holding_ = false;  // a wait holds the clock
    std::vector<std::pair<long long, Vec2>> pendingReleases_;  // by frames fed
};

}  // namespace engine
