#pragma once

#include <optional>
#include <string>

namespace platform {

// Read-only text resources shipped with the game (the assets folder), addressed
// by their name inside it ("LocalizeTable.csv").
class Resources {
  public:
    virtual ~Resources() = default;
    virtual std::optional<std::string> LoadText(const std::string& name) = 0;
    // Whether every shipped asset is at hand: a web page brings some after its
    // first frame.
    virtual bool AllArrived() { return true; }
};

}  // namespace platform
