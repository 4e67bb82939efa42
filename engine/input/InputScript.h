#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Math.h"

namespace engine {

// Scripted input for headless runs, one event per line:
//   <frame> press|move|release canvas|screen <x> <y> [pointer]
//   <frame> tap <object path>        press at the object's centre, release next frame
//   <frame> key escape|return|backspace
//   <frame> text <characters>
//   <frame> pause | resume
// '#' starts a comment. Frames count from 1 (the first frame stepped).
// "screen" coordinates are pixels from the top-left corner, as in a snapshot;
// "canvas" coordinates are canvas units from the top-left of the first canvas.
class InputScript {
  public:
    struct Step {
        enum class Kind { Press, Move, Release, Tap, Key, Text, Pause, Resume } kind;
        long long frame = 0;
        bool canvasSpace = false;
        Vec2 point{};
        int pointer = 0;
        std::string argument;  // path, key name or text
    };

    // Nullopt on the first malformed line, with `error` saying which and why.
    static std::optional<InputScript> Parse(std::string_view text, std::string* error);

    // Queues the events due in `frame` into the current runtime's input.
    // Taps resolve their object when they are due.
    void Feed(long long frame);
    long long lastFrame() const;
    const std::vector<Step>& steps() const { return steps_; }

    // The screen point (pixels, origin bottom-left) at the centre of an object,
    // or nullopt when it does not exist.
    static std::optional<Vec2> ScreenPointOf(std::string_view path);

  private:
    std::vector<Step> steps_;
    std::vector<std::pair<long long, Vec2>> pendingReleases_;
};

}  // namespace engine
