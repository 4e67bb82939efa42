#pragma once

#include <string>

namespace engine {

// Feeds the page's input into the current runtime's Input: pointer and touch
// events of the canvas (in canvas pixels, turned to the engine's bottom-left
// origin), Escape / Enter / Backspace and typed or composed text, the back gesture
// as Escape, and page visibility as pause / resume.
class PageInput {
  public:
    // Listens on the canvas found by the CSS selector; false if there is none.
    static bool Attach(const std::string& canvasSelector);
    // Focuses the page's hidden text field (bringing up a phone's keyboard)
    // exactly while the game wants text; the main loop calls it every frame.
    static void FollowTextInput();
};

}  // namespace engine
