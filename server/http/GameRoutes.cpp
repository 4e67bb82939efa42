// Verified games: the server hands out the seed when a game starts and replays the
// client's log when it ends; only an accepted game's score enters the ranking and only
// its coins count as verified.
#include "game/GameReplay.h"
#include "game/InputError.h"
#include "http/Envelope.h"
#include "http/Input.h"
#include "http/Routes.h"

namespace qxs::http {
namespace {

// The level a verified game may be played on: the ranking mode or a stage puzzle of the pack.
std::optional<qx::LevelDef> VerifiableLevel(const content::Pack& pack, int64_t key) {
    if (key == qx::LevelDef::kRankingKey) return qx::LevelDef::Ranking();
    const auto it = pack.puzzles.find(static_cast<int>(key));
    if (it == pack.puzzles.end()) return std::nullopt;
    const content::Puzzle& p = it->second;
    return qx::LevelDef::FromStrings(p.puzzleNo, p.type, p.map, p.goal);
}

qx::GameLog LogMember(const json& body) {
    const auto it = body.find("log");
    if (it == body.end()) throw InputError("log is missing");
    std::string error;
    auto log = qx::GameLogFromJson(*it, error);
    if (!log) throw InputError("log: " + error);
    return *log;
}

}  // namespace

void AddGameRoutes(ApiServer& api, Services& s) {
    api.Post("/v1/qx/game/start", [&s](const httplib::Request& req) {
        json body = JsonBody(req);
        const std::string userId = s.RequireUser(req, UserIdMember(body, "qxUserId"));
        const int64_t level = IntMember(body, "level", 1, qx::LevelDef::kRankingKey);
        if (!VerifiableLevel(s.pack, level)) throw ApiError(404, "unknown level");
        const uint64_t seed = game::NewGameSeed();
        const int64_t gameNo = s.storage.StartGame(userId, seed, static_cast<int>(level), s.Now());
        // The seed travels as text: a JavaScript number holds only 53 bits exactly.
        return json{{"gameNo", gameNo}, {"seed", std::to_string(seed)}, {"level", level}};
    });

    api.Post("/v1/qx/game/end", [&s](const httplib::Request& req) {
        json body = JsonBody(req);
        const std::string userId = s.RequireUser(req, UserIdMember(body, "qxUserId"));
        const int64_t gameNo = IntMember(body, "gameNo", 1, INT64_MAX);
        const qx::GameLog log = LogMember(body);
        const auto started = s.storage.Game(userId, gameNo);
        if (!started) throw ApiError(404, "unknown game");
        if (started->ended) throw ApiError(409, "this game has ended already");
        const auto level = VerifiableLevel(s.pack, started->level);
        if (!level) throw ApiError(404, "the game's level is no longer in the content");

        const qx::ReplayVerdict verdict =
            game::JudgeGame(log, {started->seed, started->level}, *level);
        store::GameOutcome outcome;
        outcome.accepted = verdict.accepted;
        outcome.reason = verdict.reason;
        outcome.score = verdict.score;
        outcome.coins = verdict.coins;
        if (level->type == qx::LevelDef::Ranking().type)
            outcome.rankPeriod = s.CurrentRankPeriod().id;
        // A refused log ends the game too: a game is judged once.
        if (s.storage.EndGame(userId, gameNo, outcome, s.Now()) != store::EndGameResult::Recorded)
            throw ApiError(409, "this game has ended already");
        if (!verdict.accepted) throw ApiError(422, "the game was refused: " + verdict.reason);
        return json{{"score", verdict.score},
                    {"coins", verdict.coins},
                    {"verifiedCoins", s.storage.VerifiedCoins(userId)},
                    {"userInfo", s.UserDownload(userId)}};
    });
}

}  // namespace qxs::http
