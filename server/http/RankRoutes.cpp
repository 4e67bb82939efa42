// The weekly ranking of the classic mode.
#include "http/Envelope.h"
#include "http/Input.h"
#include "http/RankAnswer.h"
#include "http/Routes.h"

namespace qxs::http {
namespace {

constexpr int64_t kMaxScore = 2147483647;

}  // namespace

void AddRankRoutes(ApiServer& api, Services& s) {
    // Lives as long as the routes: the server's whole run.
    auto answer = std::make_shared<RankAnswer>(s);
    api.GetRaw("/v1/qx/rank-info", [&s, answer](const httplib::Request& req) {
        const std::string userId = s.RequireUser(req, UserIdParam(req, "userId"));
        return ApiServer::Raw{kJsonType, answer->EnvelopeFor(userId, s.CurrentRankPeriod().id)};
    });

    api.Post("/v1/qx/save-high-score", [&s](const httplib::Request& req) {
        json body = JsonBody(req);
        const std::string userId = s.RequireUser(req, UserIdMember(body, "qxUserId"));
        // Checked, then left out of the ranking: only replayed games (v1/qx/game/end)
        // enter it. The answer is the record with the week's verified best.
        IntMember(body, "qxLastScore", 0, kMaxScore);
        return s.UserDownload(userId);
    });
}

}  // namespace qxs::http
