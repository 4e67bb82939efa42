#pragma once

#include <optional>
#include <string>

namespace qx {

// The music mode a scene plays: 1 in the lobby, the homes and the puzzle,
// 0 in the store and the ranking screen; nullopt keeps what plays.
std::optional<int> MusicModeOfScene(const std::string& sceneName);

}  // namespace qx
