#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "puzzle/rules/GameLog.h"

namespace qx {

// The seeded game being played, kept in the data folder ("/GameInProgress.json")
// after every entry of its log, so that it survives the app being killed or
// closed: the next start offers to go on with it. The file is replaced whole
// (written aside and renamed), like the user record.
struct GameInProgress {
    static constexpr int kVersion = 1;

    std::string userId;  // whose game it is
    int64_t gameNo = 0;  // the server's number for the game; 0: the server dealt none
    GameLog log;         // the log so far

    static std::string Path();
    // The kept game; nothing when there is none. A file that cannot be read as
    // one also answers nothing, with `damaged` set.
    static std::optional<GameInProgress> Load(bool& damaged);
    static bool Save(const GameInProgress& game);
    // Forgets the kept game (it ended, was given up or left, or a new one began).
    static void Discard();
};

// {"version":1,"userId","gameNo","log":<the log's wire form>}
nlohmann::json GameInProgressToJson(const GameInProgress& game);
// Nothing for text of another shape (a cut-short file among them).
std::optional<GameInProgress> GameInProgressFromJson(const nlohmann::json& json);

}  // namespace qx
