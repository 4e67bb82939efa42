// The weekly ranking of the classic mode.
#include "http/Input.h"
#include "http/Routes.h"

namespace qxs::http {
namespace {

constexpr int kTopEntries = 100;
constexpr int64_t kMaxScore = 2147483647;

}  // namespace

void AddRankRoutes(ApiServer& api, Services& s) {
    api.Get("/v1/qx/rank-info", [&s](const httplib::Request& req) {
        const std::string userId = s.RequireUser(req, UserIdParam(req, "userId"));
        const int64_t period = s.CurrentRankPeriod().id;
        json top = json::array();
        json mine;
        for (const auto& entry : s.storage.TopScores(period, kTopEntries)) {
            const bool own = entry.userId == userId;
            // Other players' ids never leave the server: the id is the protocol's credential.
            json wire = s.ProfileWire(entry.rank, own ? userId : s.pseudonym.For(entry.userId),
                                      entry.nickname, entry.score, entry.equippedItems);
            if (own) mine = wire;
            top.push_back(std::move(wire));
        }
        if (mine.is_null()) mine = s.OwnProfile(userId, period);
        return json{{"topScore", top}, {"myRanking", mine}};
    });

    api.Post("/v1/qx/save-high-score", [&s](const httplib::Request& req) {
        json body = JsonBody(req);
        const std::string userId = s.RequireUser(req, UserIdMember(body, "qxUserId"));
        const int64_t score = IntMember(body, "qxLastScore", 0, kMaxScore);
        s.storage.SaveScore(s.CurrentRankPeriod().id, userId, score, s.Now());
        return s.UserDownload(userId);
    });
}

}  // namespace qxs::http
