#pragma once

#include <string>

namespace platform {

// The program itself: the version it was built as, and ending it.
class App {
  public:
    virtual ~App() = default;
    // The build's version ("1.0.0"), as the project declares it.
    virtual std::string Version() = 0;
    // Asks the program to end (the back key's exit popup, the quit button).
    virtual void Quit() = 0;
};

// The version this build was made as.
std::string BuildVersion();

}  // namespace platform
