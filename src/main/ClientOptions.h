#pragma once

#include <optional>
#include <string>
#include <vector>

#include "puzzle/PuzzleSession.h"

namespace qx {

// Command line of qx-client.
struct ClientOptions {
    int width = 540;
    int height = 960;
    bool headless = false;
    long long frames = -1;  // -1: until the window closes (headless: 1)
    std::string scriptFile;
    std::string snapshotFile;
    std::string scene = "InitialScene";
    std::string assetsFolder;  // empty: found next to the working folder or the program
    // The puzzle scene's level: a level key, and optionally a level given inline
    // (its game type, map string and goal string) for trying levels.
    int level = 9999;
    std::optional<int> levelType;
    std::string levelMap;
    std::string levelGoal;
    int seed = 0;  // 0: random pieces and colours differ on every run
    std::string server;     // the game server's base address; empty: the built-in one
    std::string dataFolder; // the persistent data folder; empty: the per-user default
    std::string stateOut;   // JSON Lines of what happened, for test drivers
    bool help = false;
    bool untilScriptDone = false;  // headless with a script and no --frames

    // Nullopt with a message in `error` for a malformed command line.
    static std::optional<ClientOptions> Parse(const std::vector<std::string>& args,
                                              std::string* error);
    static const char* Usage();
    // The frames a headless run with a script may take at most before it
    // gives up on a wait.
    static constexpr long long kMaxScriptFrames = 60LL * 60 * 10;

    // How the puzzle scene starts: the level key or the inline level, and the seed.
    PuzzleLaunch puzzleLaunch() const;
};

}  // namespace qx
