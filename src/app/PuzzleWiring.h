#pragma once

namespace engine {
class GameObject;
}

namespace qx {

struct GameServices;
struct LevelDef;

// The level of a key: the content's stage puzzle, else a built-in level (the
// ranking mode).
bool FindPuzzleLevel(int key, LevelDef& out);

// Connects a puzzle game to the rest of the client: the user's values, the
// content's levels, the user record and the server (a clear, a loss, a high
// score, the play time, the verified game's log), analytics and the scene
// navigation. `game` owns the subscriptions that follow the game's end.
void WirePuzzleGame(GameServices& services, engine::GameObject& game);

}  // namespace qx
