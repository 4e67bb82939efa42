#pragma once

#include <string>

namespace engine {

// Feeds the page's input into the current runtime's Input: pointer and touch
// events of the canvas (in canvas pixels, turned to the engine's bottom-left
// origin), Escape / Enter / Backspace and typed characters, the back gesture
// as Escape, and page visibility as pause / resume.
class PageInput {
public:
    // Listens on the canvas found by the CSS selector; false if there is none.
    static bool Attach(const std::string& canvasSelector);
};

}  // namespace engine
