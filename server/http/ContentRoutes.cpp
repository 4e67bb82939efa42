// The content pack: game info, catalogue, schedule, places, works, puzzles, rewards,
// adverts, files, and the server time.
#include <map>

#include "game/KoreanTime.h"
#include "http/Envelope.h"
#include "http/Input.h"
#include "http/Routes.h"

namespace qxs::http {
namespace {

constexpr const char* kJson = "application/json; charset=utf-8";

// The pack never changes while the server runs, so its answers are made once.
ApiServer::Raw Finished(const json& data) {
    // Wraps and serialises here, because a GetRaw handler supplies the content type and the
    // finished body itself.
    return {kJson, Envelope(data).dump()};
}

using PerSchedule = std::map<int, ApiServer::Raw>;

// Runs `wire` once for each schedule of the pack and keeps the finished text under its scheduleNo,
// so serving a request comes down to a map lookup.
PerSchedule BySchedule(const content::Pack& pack,
                       json (*wire)(const content::Pack&, const content::Schedule&)) {
    PerSchedule answers;
    for (const auto& schedule : pack.schedules)
        answers[schedule.scheduleNo] = Finished(wire(pack, schedule));
    return answers;
}

// The map moves into the handler, which owns it from then on and only reads it.
void ServeBySchedule(ApiServer& api, const std::string& path, PerSchedule answers) {
    api.GetRaw(path, [answers = std::move(answers)](const httplib::Request& req) {
        auto found = answers.find(static_cast<int>(IntParam(req, "SchedularNo", 0, 1000000)));
        // A number within the range but without a schedule in the pack ends here.
        if (found == answers.end()) throw ApiError(404, "unknown schedule");
        return found->second;
    });
}

}  // namespace

// Routes whose answer depends on the pack alone build it now, in the lambda's capture, and repeat
// it for each request. Routes that depend on the clock or on a parameter work it out per request.
// Those keep a reference to `s`, which must therefore outlive the handlers.
void AddContentRoutes(ApiServer& api, Services& s) {
    const content::Pack& pack = s.pack;
    api.GetRaw("/v1/qx/game-info", [answer = Finished(content::GameInfoWire(pack))](
                                       const httplib::Request&) { return answer; });
    api.GetRaw("/v1/qx/item-info", [answer = Finished(content::ItemsWire(pack))](
                                       const httplib::Request&) { return answer; });
    api.GetRaw("/v1/qx/mission-info", [answer = Finished(content::MissionsWire(pack))](
                                          const httplib::Request&) { return answer; });
    api.GetRaw("/v1/qx/rank-reward-info", [answer = Finished(content::RankRewardsWire(pack))](
                                              const httplib::Request&) { return answer; });
    // Not prepared in advance: which schedule is current changes with the time.
    api.Get("/v1/qx/schedule", [&s](const httplib::Request&) {
        return content::ScheduleWire(s.pack.CurrentSchedule(s.Now()));
    });
    ServeBySchedule(api, "/v1/qx/place-info", BySchedule(pack, content::PlacesWire));
    ServeBySchedule(api, "/v1/qx/work-info", BySchedule(pack, content::WorksWire));
    ServeBySchedule(api, "/v1/qx/puzzle-info", BySchedule(pack, content::PuzzlesWire));

    api.Get("/v1/qx/daily-reward-info", [&s](const httplib::Request& req) {
        const int day = static_cast<int>(IntParam(req, "daily", 1, 7));
        // at() throws when the pack has no reward for that day, rather than adding an empty one to
        // it.
        return content::DailyRewardWire(s.pack.dailyRewards.at(day));
    });

    api.Get("/v1/qx/adv-info", [&s](const httplib::Request& req) {
        const int advNo = static_cast<int>(IntParam(req, "advNo", 0, 1000000));
        // Numbers outside 6 to 70 are not looked up: 5 gets the empty answer straight away, while
        // 6 goes to AdvertFor and gets the empty answer only if that finds nothing.
        const bool drawable = advNo >= 6 && advNo <= 70;
        const content::Advert* advert = drawable ? s.pack.AdvertFor(advNo) : nullptr;
        // An empty number is how the protocol says "no advert".
        if (!advert) return json{{"qx_adv_no", ""}, {"qx_adv_type", ""}, {"qx_mall_url", ""}};
        return content::AdvertWire(*advert, advNo);
    });

    api.GetRaw("/v1/qx/download-item-file", [&s](const httplib::Request& req) {
        auto found = s.pack.files.find(static_cast<int>(IntParam(req, "uploadNo", 0, 1000000)));
        if (found == s.pack.files.end()) throw ApiError(404, "unknown file");
        // The file goes out as its own bytes under its own content type, without the JSON
        // envelope.
        return ApiServer::Raw{found->second.contentType, found->second.bytes};
    });

    api.Get("/v1/qx/current-time",
            [&s](const httplib::Request&) { return json(kst::FormatClientTime(s.Now())); });
}

}  // namespace qxs::http
