/*
 * Pairs each scene value with the name the scene is loaded by, so callers can pass enum values
 * instead of strings.
 */
#pragma once

namespace qx {

// The game's scenes, by the names their files have.
enum class SceneList { Init = 0, Lobby = 1, Home = 2, Rank = 3, Puzzle = 4, Store = 5, PlaceList = 6 };

inline const char* SceneName(SceneList scene) {
    switch (scene) {
        case SceneList::Init: return "InitialScene";
        case SceneList::Lobby: return "01_LobbyScene";
        case SceneList::Home: return "HomeScene";
        case SceneList::Rank: return "06_RankScene";
        case SceneList::Puzzle: return "03_PuzzleScene";
        case SceneList::Store: return "05_StoreScene";
        case SceneList::PlaceList: return "04_PlaceScene";
    }
    // Reached only by a value outside the list, such as a cast number.
    return "InitialScene";
}

}  // namespace qx
