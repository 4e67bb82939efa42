// A game log as a client sends it to the server, then its replay on the rules:
// neither may crash, and a log that is accepted must replay to its claimed score.
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "puzzle/rules/GameLog.h"
#include "puzzle/rules/GameReplay.h"

using namespace qx;

namespace {

// The levels of the seeds (see qx-determinism): the ranking mode and one of each stage goal.
LevelDef LevelOf(int key) {
    switch (key) {
        case 101:
            return LevelDef::FromStrings(101, 0, "0:11,7:12,56:13", "600");
        case 102:
            return LevelDef::FromStrings(102, 1, "0:1,9:2,18:1,27:3,36:2", "4,3,2,0,0,0");
        case 103:
            return LevelDef::FromStrings(103, 2, "", "0,1,0,0,40");
        default:
            return LevelDef::Ranking();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const nlohmann::json wire = nlohmann::json::parse(fuzz::Text(data, size), nullptr, false);
    if (wire.is_discarded()) return 0;
    std::string error;
    const auto log = GameLogFromJson(wire, error);
    if (!log) {
        if (error.empty()) std::abort();
        return 0;
    }
    const LevelDef level = LevelOf(log->level);
    GameLog sameLevel = *log;
    sameLevel.level = level.puzzleNo;
    const ReplayVerdict verdict = ReplayGameLog(sameLevel, level);
    if (verdict.accepted != verdict.reason.empty()) std::abort();
    if (verdict.accepted && verdict.score != sameLevel.claimedScore) std::abort();
    return 0;
}
