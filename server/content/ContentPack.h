#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// The content pack in memory: what the schedule, catalogue and reward operations serve.
// Loaded once at start (ContentLoader) and never changed afterwards, so every server
// thread reads it without locks.
namespace qxs::content {

using nlohmann::json;

// A broken pack: the message names the file and the entry.
class ContentError : public std::runtime_error {
  public:
    explicit ContentError(const std::string& what) : std::runtime_error(what) {}
};

struct Schedule {
    int scheduleNo = 0;
    int64_t startsAt = 0;
    std::string endDate;  // "yyyy-MM-ddTHH:mm:ss", shown by the lobby's countdown
    std::vector<int> places;
};

struct Place {
    int placeNo = 0;
    int type = 0;
    std::string name;
    std::string works;  // a picture layout string for a QX place, work ids otherwise
    std::vector<int> puzzles;
    int backgroundImg = 0;
};

struct Puzzle {
    int puzzleNo = 0;
    int type = 0;
    std::string map;   // "index:value,..."
    std::string goal;  // "n,n,..."
};

struct Item {
    int itemNo = 0;
    int type = 0;
    std::string name;
    int amount = 0;  // the price; -1 for goods that are not sold
    int uploadNo = 0;
    int downloadNo = 0;
    std::string explanation;
    int discount = 0;   // won, for shop coupons (type 7)
    int validDays = 0;  // how long an issued coupon lasts; 0 = no limit
};

struct DailyReward {
    int day = 0;
    int itemNo = 0;
    int count = 0;
};

// A mission of the mission list; its type is the client's mission type number.
struct Mission {
    int type = 0;
    std::string title;
    std::string explanation;
    int itemNo = 0;
    int count = 0;
    std::string button;
};

struct RankReward {
    int rank = 0;
    int itemNo = 0;
    int count = 0;
};

struct Advert {
    int advNo = 0;
    std::string type;
    std::string url;
};

struct File {
    int uploadNo = 0;
    std::string contentType;  // "image/png" or "application/zip"
    std::string bytes;
};

struct MailExpiry {
    int rankingDays = 7;
    int dailyRewardDays = 7;
    int adminDays = 30;
};

struct Pack {
    int contentVersion = 0;
    json gameInfo;  // the game info record without its version text
    std::string appVersion;
    MailExpiry mailExpiry;
    std::vector<Schedule> schedules;  // sorted by start
    std::map<int, Place> places;
    std::map<int, Puzzle> puzzles;
    json works = json::array();
    std::vector<Item> items;  // catalogue order
    std::map<int, DailyReward> dailyRewards;
    std::vector<RankReward> rankRewards;  // by rank, then line order
    std::vector<Advert> adverts;
    std::vector<Mission> missions;  // list order
    std::map<int, File> files;

    // The schedule that has started most recently; the game always has one.
    const Schedule& CurrentSchedule(int64_t now) const;
    const Schedule* FindSchedule(int scheduleNo) const;
    const Item* FindItem(int itemNo) const;
    std::vector<RankReward> RewardsForRank(int rank) const;
    // Adverts answer every number the client draws (6..70): a number without an advert
    // of its own shows one of the others in turn.
    const Advert* AdvertFor(int advNo) const;
};

// The wire records of the pack, with the keys the client reads.
json GameInfoWire(const Pack& pack);
json ScheduleWire(const Schedule& schedule);
json PlacesWire(const Pack& pack, const Schedule& schedule);
json WorksWire(const Pack& pack, const Schedule& schedule);
json PuzzlesWire(const Pack& pack, const Schedule& schedule);
json ItemsWire(const Pack& pack);
json DailyRewardWire(const DailyReward& reward);
json RankRewardsWire(const Pack& pack);
json AdvertWire(const Advert& advert, int advNo);
json MissionsWire(const Pack& pack);

}  // namespace qxs::content
