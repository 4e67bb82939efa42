#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/Component.h"
#include "puzzle/GameServices.h"
#include "puzzle/LevelDef.h"

namespace qx {

// The level a puzzle scene is to start with.
struct PuzzleLaunch {
    int level = LevelDef::kRankingKey;
    std::optional<LevelDef> inlineLevel;  // a level given whole, keyed by `level`
    int randomSeed = 0;                   // 0: a fresh seed
    // Set: a seeded game that records its log (GameServices::seed), from the
    // seed the server handed out (ServerAPIManager::StartVerifiedGame) or one
    // of the client's own when the server dealt none.
    std::optional<uint64_t> seed;
    // Set: the game in progress to go on with (GameServices::resume).
    std::optional<GameLog> resume;
};

// Starts a game in the puzzle scene from a level chosen before the scene
// loads (the command line, a test), without the server: sizes the screen,
// shows the background and configures the game on the same object before it
// starts. The scene navigation of the full client takes this role later.
class PuzzleSession : public engine::Component {
  public:
    static inline PuzzleLaunch launch;
    // The client's wiring of a game to the user record, the server and the
    // scenes; not used for a level given inline (trying levels).
    static inline std::function<void(GameServices&, engine::GameObject&)> wire;
    static void ResetForTest() { launch = PuzzleLaunch{}; }

  protected:
    void Awake() override;
};

}  // namespace qx
