/*
 * Turns the kept game into JSON text and back, and reads, replaces or removes the one file that
 * holds it. Loading runs from the file through the parser and the field checks to GameLogFromJson,
 * and saving takes the opposite way.
 */
#include "app/GameInProgress.h"

#include <nlohmann/json.hpp>

#include "data/GameConstant.h"
#include "data/LocalDataHandler.h"
#include "platform/Services.h"

namespace qx {

using nlohmann::json;

json GameInProgressToJson(const GameInProgress& game) {
    return {{"version", GameInProgress::kVersion},
            {"userId", game.userId},
            {"gameNo", game.gameNo},
            {"log", GameLogToJson(game.log)}};
}

std::optional<GameInProgress> GameInProgressFromJson(const json& json) {
    if (!json.is_object()) return std::nullopt;
    const auto version = json.find("version");
    // A record of another version is refused whole, a newer one included; nothing is converted.
    if (version == json.end() || *version != GameInProgress::kVersion) return std::nullopt;
    const auto userId = json.find("userId");
    const auto gameNo = json.find("gameNo");
    const auto log = json.find("log");
    // Types are checked before get, which throws on a mismatch. A gameNo of 0 passes, while -1 and
    // 3.0 are refused.
    if (userId == json.end() || !userId->is_string() || gameNo == json.end() ||
        !gameNo->is_number_integer() || gameNo->get<int64_t>() < 0 || log == json.end())
        return std::nullopt;
    std::string error;
    auto parsed = GameLogFromJson(*log, error);
    if (!parsed) return std::nullopt;
    GameInProgress game;
    game.userId = userId->get<std::string>();
    game.gameNo = gameNo->get<int64_t>();
    game.log = std::move(*parsed);
    return game;
}

std::string GameInProgress::Path() {
    return GameConstant::path_default() + "/GameInProgress.json";
}

std::optional<GameInProgress> GameInProgress::Load(bool& damaged) {
    damaged = false;
    auto& files = platform::Services::files();
    if (!files.Exists(Path())) return std::nullopt;
    const auto text = files.ReadFile(Path());
    // With exceptions off, broken text parses to a discarded value, which is no object and so ends
    // as nothing.
    auto game = text ? GameInProgressFromJson(json::parse(*text, nullptr, false)) : std::nullopt;
    // A missing file has already returned with the flag false, so true means that a file exists
    // but gave no game.
    damaged = !game;
    return game;
}

bool GameInProgress::Save(const GameInProgress& game) {
    return LocalDataHandler::SaveText(Path(), GameInProgressToJson(game).dump());
}

void GameInProgress::Discard() {
    auto& files = platform::Services::files();
    if (files.Exists(Path())) files.Remove(Path());
}

}  // namespace qx
