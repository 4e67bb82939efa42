/*
 * Answers look-ups in a loaded pack and turns its entries into the JSON records the client reads.
 * The look-ups scan their lists in order and return pointers or references into the pack, so a
 * result lives no longer than the pack itself. The wire functions build fresh JSON and leave the
 * pack unchanged. Those that take a schedule send only what its places lead to: the schedule gives
 * place numbers, and each place gives its puzzle numbers.
 */
#include "content/ContentPack.h"

#include <algorithm>

namespace qxs::content {
namespace {

std::string JoinInts(const std::vector<int>& values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(values[i]);
    }
    return text;
}

}  // namespace

// Needs at least one schedule and relies on ascending start order, because the last entry that has
// started wins. With starts at 100, 200 and 300, a time of 250 gives the second; a time of 50,
// before any start, gives the first.
const Schedule& Pack::CurrentSchedule(int64_t now) const {
    const Schedule* current = &schedules.front();
    for (const auto& schedule : schedules)
        if (schedule.startsAt <= now) current = &schedule;
    return *current;
}

const Schedule* Pack::FindSchedule(int scheduleNo) const {
    for (const auto& schedule : schedules)
        if (schedule.scheduleNo == scheduleNo) return &schedule;
    return nullptr;
}

const Item* Pack::FindItem(int itemNo) const {
    for (const auto& item : items)
        if (item.itemNo == itemNo) return &item;
    return nullptr;
}

// Returns copies in pack order, since one rank may have several rewards; a rank without any gives
// an empty list.
std::vector<RankReward> Pack::RewardsForRank(int rank) const {
    std::vector<RankReward> out;
    for (const auto& reward : rankRewards)
        if (reward.rank == rank) out.push_back(reward);
    return out;
}

const Advert* Pack::AdvertFor(int advNo) const {
    if (adverts.empty()) return nullptr;
    for (const auto& advert : adverts)
        if (advert.advNo == advNo) return &advert;
    // The sign is dropped first so that the remainder is a valid index: with 5 adverts, an
    // unmatched 12 or -12 gives index 2.
    const size_t index = static_cast<size_t>(advNo < 0 ? -advNo : advNo) % adverts.size();
    return &adverts[index];
}

json GameInfoWire(const Pack& pack) {
    // A copy, because the version text is added for the wire only and the shared pack must stay as
    // loaded.
    json info = pack.gameInfo;
    // The client compares the third part with its saved content to decide on a download.
    info["gameVersion"] = pack.appVersion + "." + std::to_string(pack.contentVersion);
    return info;
}

json ScheduleWire(const Schedule& schedule) {
    return {{"qx_scheduler_no", schedule.scheduleNo},
            {"qx_place_list", JoinInts(schedule.places)},
            {"qx_end_date", schedule.endDate}};
}

json PlacesWire(const Pack& pack, const Schedule& schedule) {
    json out = json::array();
    for (int placeNo : schedule.places) {
        // Throws std::out_of_range when the schedule lists a place the pack does not hold, so the
        // loaded numbers must agree.
        const Place& place = pack.places.at(placeNo);
        out.push_back({{"qx_place_no", place.placeNo},
                       {"qx_place_type", place.type},
                       {"qx_place_name", place.name},
                       {"qx_works", place.works},
                       {"qx_puzzles", JoinInts(place.puzzles)},
                       {"qx_background_img", place.backgroundImg}});
    }
    return out;
}

// Works keep the pack's order, not the order of the schedule's places, and go out as the whole
// stored record. Each record must have an integer "qx_place_no", as it is read without a check for
// a missing key.
json WorksWire(const Pack& pack, const Schedule& schedule) {
    json out = json::array();
    for (const auto& work : pack.works) {
        const int placeNo = work["qx_place_no"].get<int>();
        if (std::find(schedule.places.begin(), schedule.places.end(), placeNo) !=
            schedule.places.end()) {
            out.push_back(work);
        }
    }
    return out;
}

// Puzzles follow the schedule's place order and then each place's own order; a puzzle listed by
// two of the places is sent twice.
json PuzzlesWire(const Pack& pack, const Schedule& schedule) {
    json out = json::array();
    for (int placeNo : schedule.places) {
        for (int puzzleNo : pack.places.at(placeNo).puzzles) {
            const Puzzle& puzzle = pack.puzzles.at(puzzleNo);
            out.push_back({{"qx_puzzle_no", puzzle.puzzleNo},
                           {"qx_puzzle_type", puzzle.type},
                           {"qx_map_info", puzzle.map},
                           {"qx_num", puzzle.goal}});
        }
    }
    return out;
}

json ItemsWire(const Pack& pack) {
    json out = json::array();
    for (const auto& item : pack.items) {
        out.push_back({{"qxItemNo", item.itemNo},
                       {"qxItemType", item.type},
                       {"qxItemName", item.name},
                       {"qxItemAmount", item.amount},
                       {"qxUploadNo", item.uploadNo},
                       {"qxDownloadNo", item.downloadNo},
                       {"qxItemExp", item.explanation}});
    }
    return out;
}

json DailyRewardWire(const DailyReward& reward) {
    return {{"qxDay", reward.day}, {"qxItemNo", reward.itemNo}, {"qxItemCnt", reward.count}};
}

json MissionsWire(const Pack& pack) {
    json out = json::array();
    for (const auto& m : pack.missions)
        out.push_back({{"qxMissionType", m.type},
                       {"qxTitle", m.title},
                       {"qxExplanation", m.explanation},
                       {"qxRewardItemNo", m.itemNo},
                       {"qxRewardCount", m.count},
                       {"qxButtonText", m.button}});
    return out;
}

json RankRewardsWire(const Pack& pack) {
    json out = json::array();
    for (const auto& reward : pack.rankRewards) {
        // A reward whose item is not in the catalogue is still sent, with type "0", an empty name
        // and upload number "0". Type and upload number are text here, while ItemsWire sends them
        // as numbers.
        const Item* item = pack.FindItem(reward.itemNo);
        out.push_back({{"qxEventRanking", reward.rank},
                       {"qxItemCnt", reward.count},
                       {"qxItemNo", reward.itemNo},
                       {"qxItemType", std::to_string(item ? item->type : 0)},
                       {"qxItemName", item ? item->name : ""},
                       {"qxUploadNo", std::to_string(item ? item->uploadNo : 0)}});
    }
    return out;
}

// Sends the number the caller passes, not advert.advNo, because AdvertFor may have picked an
// advert with a different number.
json AdvertWire(const Advert& advert, int advNo) {
    return {{"qx_adv_no", std::to_string(advNo)},
            {"qx_adv_type", advert.type},
            {"qx_mall_url", advert.url}};
}

}  // namespace qxs::content
