// qx-determinism: seeded bot games on the rules core, one JSON line per drop
// (`--drops`) or one digest line per game. The same program built natively and
// for WebAssembly must print the same lines: the server replays the games the
// browser plays.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "RulesPlay.h"
#include "puzzle/LevelDef.h"
#include "puzzle/rules/GameLog.h"

#include <nlohmann/json.hpp>

namespace {

// Levels of every kind the server verifies: the ranking mode and the three stage goals.
struct NamedLevel {
    const char* name;
    qx::LevelDef level;
};

NamedLevel Levels(int i) {
    switch (i % 4) {
        case 0:
            return {"ranking", qx::LevelDef::Ranking()};
        case 1:
            return {"score", qx::LevelDef::FromStrings(101, 0, "0:11,7:12,56:13", "600")};
        case 2:
            return {"targets",
                    qx::LevelDef::FromStrings(102, 1, "0:1,9:2,18:1,27:3,36:2", "4,3,2,0,0,0")};
        default:
            return {"extra", qx::LevelDef::FromStrings(103, 2, "", "0,1,0,0,40")};
    }
}

// FNV-1a over the game's drops, boards and scores.
struct Digest {
    uint64_t value = 1469598103934665603ull;
    void Add(long long v) {
        for (int i = 0; i < 8; ++i) {
            value ^= static_cast<uint64_t>(v >> (8 * i)) & 0xFF;
            value *= 1099511628211ull;
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    int games = 40;
    bool drops = false;
    int logOf = -1;  // --log G: print game G's log (wire form) instead
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--drops") == 0)
            drops = true;
        else if (std::strcmp(argv[i], "--games") == 0 && i + 1 < argc)
            games = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--log") == 0 && i + 1 < argc)
            logOf = std::atoi(argv[++i]);
    }
    for (int g = 0; g < games; ++g) {
        const NamedLevel named = Levels(g);
        const uint64_t seed = 0x9E3779B97F4A7C15ull * static_cast<uint64_t>(g + 1);
        Digest digest;
        const qx::GameLog log = qx::sim::PlayRulesGame(
            named.level, seed, 2000, [&](const qx::RulesGame& game, const qx::GameLogEntry& drop) {
                digest.Add(drop.slot * 100 + drop.row * 10 + drop.col);
                digest.Add(game.score());
                for (const auto& row : game.grid())
                    for (int code : row) digest.Add(code);
                if (drops)
                    std::printf(
                        "{\"game\":%d,\"drop\":%d,\"slot\":%d,\"row\":%d,\"col\":%d,"
                        "\"score\":%d,\"combo\":%d}\n",
                        g, game.drops(), drop.slot, drop.row, drop.col, game.score(),
                        game.comboCount());
            });
        if (logOf >= 0) {
            if (g == logOf) std::printf("%s\n", qx::GameLogToJson(log).dump().c_str());
            continue;
        }
        std::printf(
            "{\"game\":%d,\"level\":\"%s\",\"entries\":%zu,\"score\":%d,\"digest\":\"%016llx\"}\n",
            g, named.name, log.entries.size(), log.claimedScore,
            static_cast<unsigned long long>(digest.value));
    }
    return 0;
}
