#pragma once

#include <iosfwd>
#include <string>

#include <nlohmann/json.hpp>

namespace qx::sim {

// Plays a replay script through the real rules:
//   {"type": 99, "map": "0:11,9:3", "goal": "0", "placePuzzleLevel": 1, "failCount": 0,
//    "highScore": 0, "seed": 1,
//    "drops": [{"shape": 12, "row": 0, "col": 2, "color": 3, "target": -1}, ...]}
// and writes one JSON line per drop and a final summary line to `out`.
// Returns false with `error` set when the script itself is unusable.
bool Replay(const nlohmann::json& script, std::ostream& out, std::string& error);

}  // namespace qx::sim
