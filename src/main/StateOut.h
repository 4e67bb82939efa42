#pragma once

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace qx {

// What an automated player reads back: JSON Lines, one line when a scene has
// loaded, when a dialog opens or closes and when the user record is saved,
// and a last line with the scene, the open dialogs and the record's counters.
class StateOut {
  public:
    StateOut() = default;
    StateOut(const StateOut&) = delete;
    StateOut& operator=(const StateOut&) = delete;
    ~StateOut();

    bool Open(const std::string& file);
    // Subscribes to the scene loads, dialogs and saves of the current runtime,
    // and to the script's marks.
    void Watch();
    void WriteEnd();

    // The facts of the end line, shared with the web page's test state.
    static nlohmann::json Summary();

  private:
    void Write(nlohmann::json line);
    std::ofstream out_;
};

}  // namespace qx
