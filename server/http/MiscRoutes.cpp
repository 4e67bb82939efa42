// Daily reward claim, mission times, invitations.
#include "game/InputError.h"
#include "game/KoreanTime.h"
#include "http/Envelope.h"
#include "http/Input.h"
#include "http/Routes.h"

namespace qxs::http {
namespace {

constexpr int kItemCoin = 4;
const char* const kDailyMailTitle = "출석 보상";

const char* const kMissionKeys[] = {"qxKakaotalkShareTime", "qxBrowsingTime", "qxPurchaseTime",
                                    "qxInstallRewardTime", "qxRankTicketTime"};

// A mission pays once per period: the free rank tickets once per Korean half day, the
// others once per Korean day.
int64_t PeriodOf(const std::string& key, int64_t unixSeconds) {
    const int64_t day = kst::DayIndex(unixSeconds);
    if (key != "qxRankTicketTime") return day;
    const int64_t secondOfDay = (unixSeconds + kst::kOffsetSeconds) % kst::kDaySeconds;
    return day * 2 + (secondOfDay >= kst::kDaySeconds / 2 ? 1 : 0);
}

bool MissionDue(const json& stored, const std::string& key, int64_t now) {
    const std::string last = stored.value(key, std::string());
    const auto at = kst::Parse(last);
    return !at || PeriodOf(key, *at) < PeriodOf(key, now);
}

json MissionTimesWire(const std::string& userId, const json& stored) {
    json out = {{"qxUserId", userId}};
    for (const char* key : kMissionKeys) out[key] = stored.value(key, std::string());
    return out;
}

}  // namespace

void AddMiscRoutes(ApiServer& api, Services& s) {
    // For a load balancer: 200 while this server and its database answer. A stopping
    // server closes its port, which the balancer sees as well.
    api.Get("/health", [&s](const httplib::Request&) -> json {
        if (!s.storage.Reachable()) throw ApiError(503, "the database does not answer");
        return "ok";
    });
    // A GET that changes state, as the client sends it; it grants at most once a day.
    api.Get("/v1/qx/daily-reward", [&s](const httplib::Request& req) {
        const std::string userId = s.RequireUser(req, UserIdParam(req, "userId"));
        const int64_t now = s.Now();
        const auto& rewards = s.pack.dailyRewards;
        auto coinsFor = [&](int day) {
            const auto& reward = rewards.at(day);
            return reward.itemNo == kItemCoin ? reward.count : 0;
        };
        auto mailFor = [&](int day) {
            const auto& reward = rewards.at(day);
            return store::NewMail{reward.itemNo, reward.count, kDailyMailTitle,
                                  now + s.pack.mailExpiry.dailyRewardDays * kst::kDaySeconds};
        };
        auto claim = s.storage.ClaimDailyReward(userId, kst::DayIndex(now), coinsFor, mailFor, now);
        json answer = {{"qx_accum_date", claim.day}, {"qx_ticket_cnt", claim.coins}};
        if (!claim.granted) throw ApiError(409, "today's reward was received already", answer);
        return answer;
    });

    api.Get("/v1/qx/mission-time", [&s](const httplib::Request& req) {
        const std::string userId = s.RequireUser(req, UserIdParam(req, "userId"));
        return MissionTimesWire(userId, s.storage.MissionTimes(userId));
    });

    // Records that a mission paid, at the server's time: refused while the mission's period
    // has paid already, so a repeated success report pays nothing.
    api.Post("/v1/qx/mission-time/update", [&s](const httplib::Request& req) {
        json body = JsonBody(req);
        const std::string userId = s.RequireUser(req, UserIdMember(body, "qxUserId"));
        const int64_t now = s.Now();
        json members = json::object();
        for (const char* key : kMissionKeys) {
            if (!body.contains(key)) continue;
            if (!kst::IsClientTimeText(TextMember(body, key, 32)))
                throw InputError(std::string(key) + " must be a time text");
            members[key] = kst::FormatClientTime(now);
        }
        if (members.empty()) throw InputError("no mission time to update");
        auto due = [&members, now](const json& stored) {
            for (const auto& [key, value] : members.items())
                if (!MissionDue(stored, key, now)) return false;
            return true;
        };
        if (!s.storage.UpdateMissionTimes(userId, members, due))
            throw ApiError(409, "this mission has paid already in its period",
                           MissionTimesWire(userId, s.storage.MissionTimes(userId)));
        return s.UserDownload(userId);
    });

    api.Post("/v1/qx/invite-mission", [&s](const httplib::Request& req) {
        // "invateToken" is the client's spelling.
        const std::string inviter = s.RequireUser(req, UserIdParam(req, "invateToken"));
        const std::string invitee = UserIdParam(req, "inviteeToken");
        if (invitee == inviter) throw ApiError(400, "a player cannot invite himself");
        s.storage.AddInvitation(inviter, invitee, s.Now());
        return json("1");
    });

    api.Get("/v1/qx/invite-mission/clear", [&s](const httplib::Request& req) {
        const std::string invitee = UserIdParam(req, "inviteeToken");
        if (!s.storage.ResolveUser(invitee)) return json("0");
        s.RequireUser(req, invitee);
        return json(s.storage.ClaimWelcome(invitee, s.Now()) ? "1" : "0");
    });
}

}  // namespace qxs::http
