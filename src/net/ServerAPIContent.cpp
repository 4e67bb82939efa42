// Content downloads: game info, catalogue, ranking rewards, server time,
// schedule, places, works, puzzles and adverts.
#include "core/Log.h"
#include "data/DataProcesser.h"
#include "data/GameConstant.h"
#include "data/LocalDataHandler.h"
#include "data/PlaceInfo.h"
#include "data/PuzzleInfo.h"
#include "data/RewardInfo.h"
#include "data/ScheduleInfo.h"
#include "data/WorkInfo.h"
#include "net/ApiPaths.h"
#include "net/RequestText.h"
#include "net/ServerAPIManager.h"

namespace qx {

namespace {

// The spelling of the key is what goes out in the request. Schedule 7 gives "?SchedularNo=7".
std::string ScheduleQuery(int scheduleNo) {
    return "?SchedularNo=" + std::to_string(scheduleNo);
}

// A schedule list answer with the schedule number added, built into the
// manager and saved to `path` when it can be read.
template <class Manager>
void KeepScheduleList(const std::string& data, int scheduleNo, const std::string& path) {
    // The number is added before parsing, so the manager in memory and the saved file are built
    // from the same text.
    const std::string text = DataProcesser::AddOnJson_scheduleNo(data, scheduleNo);
    auto manager = Manager::FromJsonText(text);
    if (!manager) {
        engine::Log::Warning("unreadable content list for schedule " + std::to_string(scheduleNo));
        return;
    }
    // Reached only with a readable list: a bad answer leaves both the previous manager and the
    // previous file in place.
    Manager::pm = std::make_shared<Manager>(std::move(*manager));
    LocalDataHandler::SaveText(path, text);
}

}  // namespace

// Runs the request object already held in the field instead of making a new one. On a failed,
// empty or unreadable answer the earlier game info stays in use.
engine::Routine ServerAPIManager::GetGameInfo() {
    auto request = c_get_json_gameInfo;
    co_await request->Get_json();
    std::string data;
    if (!request->TryGetData(data)) co_return;
    if (auto info = GameInfo::FromJsonText(data)) gameInfo_fromServer = std::move(*info);
}

// Ends with the server's catalogue or, when the request fails, its body is empty or the text
// cannot be read, with the built-in default. isDataIntegrity_itemInfo tells the two apart: it is
// true only for the server's list.
engine::Routine ServerAPIManager::GetItemInfo() {
    auto request = c_get_json_itemInfo;
    co_await request->Get_json();
    std::string data;
    std::optional<ItemInfoManager> catalogue;
    if (request->TryGetData(data)) catalogue = ItemInfoManager::FromJsonText(data);
    if (catalogue) {
        ItemInfoManager::iim = std::make_shared<ItemInfoManager>(std::move(*catalogue));
        isDataIntegrity_itemInfo = true;
        co_return;
    }
    // If the default text cannot be read either, the catalogue set earlier remains.
    if (auto fallback = ItemInfoManager::FromJsonText(GameConstant::DEFAULT_ITEMINFO_JSON)) {
        ItemInfoManager::iim = std::make_shared<ItemInfoManager>(std::move(*fallback));
    }
    isDataIntegrity_itemInfo = false;
    engine::Log::Info("아이템 정보 불러오기 실패 - 기본 아이템만 세팅 ");
}

engine::Routine ServerAPIManager::GetRankRewardInfo() {
    auto request = c_get_json_rankRewardInfo;
    co_await request->Get_json();
    std::string data;
    if (!request->TryGetData(data)) co_return;
    // Parsed into a local first, so the shared rewards are replaced only by a complete, readable
    // answer.
    if (auto rewards = RankRewardInfo::FromJsonText(data)) {
        RankRewardInfo::rankRewardInfo = std::make_shared<RankRewardInfo>(std::move(*rewards));
    }
}

// Only waits. The answer stays in c_get_json_currTime, where the caller reads it.
engine::Routine ServerAPIManager::GetCurrSysTime() {
    co_await c_get_json_currTime->Get_json();
}

engine::Routine ServerAPIManager::GetScheduleNo() {
    // The local pointer keeps this call on its own request, even if another call replaces the
    // field during the wait.
    auto request = c_get_json_currScheduleNo = Make(api::kSchedule.str());
    co_await request->Get_json();
    std::string data;
    if (!request->TryGetData(data)) co_return;
    auto schedule = ScheduleInfo::FromJsonText(data);
    if (!schedule) co_return;
    ScheduleInfo::si = std::make_shared<ScheduleInfo>(std::move(*schedule));
    // The answer is saved unchanged, unlike the place, work and puzzle lists, which get the
    // schedule number added first.
    LocalDataHandler::SaveText(GameConstant::path_scheduleInfo(), data);
}

// The number serves twice: it selects the list in the query and is then written into the answer by
// KeepScheduleList.
engine::Routine ServerAPIManager::GetPlaceInfo_currSchedule(int scheduleNo) {
    auto request = c_get_json_placeInfo_new =
        Make(api::kPlaceInfo.str(), ScheduleQuery(scheduleNo));
    co_await request->Get_json();
    std::string data;
    if (!request->TryGetData(data)) co_return;
    KeepScheduleList<PlaceInfoManager>(data, scheduleNo, GameConstant::path_placeInfo());
}

engine::Routine ServerAPIManager::GetWorkInfo_currSchedule(int scheduleNo) {
    auto request = c_get_json_workInfo_new = Make(api::kWorkInfo.str(), ScheduleQuery(scheduleNo));
    co_await request->Get_json();
    std::string data;
    if (!request->TryGetData(data)) co_return;
    // The same steps as KeepScheduleList, except that an unreadable list is passed over without a
    // warning.
    const std::string text = DataProcesser::AddOnJson_scheduleNo(data, scheduleNo);
    if (auto works = WorkInfoManager::FromJsonText(text)) {
        WorkInfoManager::wm = std::make_shared<WorkInfoManager>(std::move(*works));
        LocalDataHandler::SaveText(GameConstant::path_workInfo(), text);
    }
}

// Memory and file change together inside KeepScheduleList; a failed request ends before that and
// changes neither.
engine::Routine ServerAPIManager::GetPuzzleInfo_currSchedule(int scheduleNo) {
    auto request = c_get_json_puzzleInfo_new =
        Make(api::kPuzzleInfo.str(), ScheduleQuery(scheduleNo));
    co_await request->Get_json();
    std::string data;
    if (!request->TryGetData(data)) co_return;
    KeepScheduleList<PuzzleInfoManager>(data, scheduleNo, GameConstant::path_puzzleInfo());
}

// Neither parses nor saves the advert: callers read the answer from c_get_json_adInfo after
// waiting.
engine::Routine ServerAPIManager::GetAd_info(std::string adId) {
    auto request = c_get_json_adInfo =
        Make(api::kAdvInfo.str(), "?advNo=" + RequestText::UrlEncode(adId));
    co_await request->Get_json();
}

}  // namespace qx
