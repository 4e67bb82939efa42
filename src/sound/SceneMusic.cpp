/*
 * Maps scene names to music modes by exact match; an unlisted scene gives no mode, so SoundManager
 * leaves the music alone.
 */
#include "sound/SceneMusic.h"

#include <map>

namespace qx {

std::optional<int> MusicModeOfScene(const std::string& sceneName) {
    static const std::map<std::string, int> modes = {
        {"01_LobbyScene", 1}, {"HomeScene", 1},     {"03_PuzzleScene", 1},
        {"05_StoreScene", 0}, {"06_RankScene", 0},
    };
    auto it = modes.find(sceneName);
    if (it == modes.end()) return std::nullopt;
    return it->second;
}

}  // namespace qx
