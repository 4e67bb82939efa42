// Verified games: the seed from the server at the start, the log back at the end.
#include <nlohmann/json.hpp>

#include "data/DataProcesser.h"
#include "net/ApiPaths.h"
#include "net/ServerAPIManager.h"

namespace qx {

using nlohmann::json;

namespace {

// The envelope's resultData, or null when the answer is not one.
json ResultData(const std::string& text) {
    // Parsing with exceptions off turns malformed text into a discarded value, which is not an
    // object, so bad JSON ends as null like a missing resultData.
    const json envelope = json::parse(text, nullptr, false);
    if (!envelope.is_object() || !envelope.contains("resultData")) return nullptr;
    return envelope["resultData"];
}

}  // namespace

// The old ticket is dropped before the request, so after waiting an empty verifiedGameTicket means
// this start failed, not that an earlier game is still on offer.
engine::Routine ServerAPIManager::StartVerifiedGame(int level) {
    verifiedGameTicket.reset();
    const json body = {{"qxUserId", RecordUserId()}, {"level", level}};
    // The local pointer keeps this request readable after the wait even if a later call has
    // replaced the field.
    auto request = c_post_json_gameStart = Make(api::kGameStart.str(), "", body.dump());
    co_await request->Post_json();
    std::string data;
    if (!request->TryGetData(data)) co_return;
    const json answer = ResultData(data);
    // The seed must come as text: a JSON number is refused here.
    if (!answer.is_object() || !answer.contains("seed") || !answer["seed"].is_string()) co_return;
    VerifiedGameTicket ticket;
    ticket.gameNo = answer.value("gameNo", int64_t{0});
    ticket.level = answer.value("level", level);
    // stoull throws on text without leading digits and on values beyond 64 bits; either way no
    // ticket is set.
    try {
        ticket.seed = std::stoull(answer["seed"].get<std::string>());
    } catch (const std::exception&) {
        co_return;
    }
    verifiedGameTicket = ticket;
}

engine::Routine ServerAPIManager::SendGameLog(int64_t gameNo, GameLog log) {
    verifiedGameResult.reset();
    const json body = {
        {"qxUserId", RecordUserId()}, {"gameNo", gameNo}, {"log", GameLogToJson(log)}};
    auto request = c_post_json_gameEnd = Make(api::kGameEnd.str(), "", body.dump());
    co_await request->Post_json();
    std::string data;
    if (!request->TryGetData(data)) co_return;
    const json answer = ResultData(data);
    if (!answer.is_object()) co_return;
    VerifiedGameResult result;
    // A field the answer lacks counts as 0, yet a result is still stored.
    result.score = answer.value("score", 0);
    result.coins = answer.value("coins", 0);
    result.verifiedCoins = answer.value("verifiedCoins", int64_t{0});
    verifiedGameResult = result;
}

}  // namespace qx
