// Every server answer and saved file the game reads, from arbitrary text.
#include "FuzzSupport.h"
#include "data/GameInfo.h"
#include "data/ItemInfo.h"
#include "data/LocalDataHandler.h"
#include "data/MailInfo.h"
#include "data/MissionInfo.h"
#include "data/PlaceInfo.h"
#include "data/PuzzleInfo.h"
#include "data/RankInfo.h"
#include "data/RewardInfo.h"
#include "data/ScheduleInfo.h"
#include "data/TotalInfo.h"
#include "data/UserInvenInfo.h"
#include "data/WorkInfo.h"

using namespace qx;

// Tries one text as each kind of server record and keeps the ones that parse in the static
// pointers the game reads them from. The catalogue, schedule, places, works and puzzles go in
// first, then the linking and the lookups run across them. The remaining records are parsed alone
// or get a call or two of their own. One process runs many inputs, so the shared records are reset
// at the end.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& fakes = fuzz::Setup();
    const std::string text = fuzz::Text(data, size);

    // A text that does not parse as this record leaves the pointer as it was; the four blocks
    // below follow the same pattern.
    if (auto catalogue = ItemInfoManager::FromJsonText(text)) {
        ItemInfoManager::iim = std::make_shared<ItemInfoManager>(std::move(*catalogue));
    }
    if (auto schedule = ScheduleInfo::FromJsonText(text)) {
        ScheduleInfo::si = std::make_shared<ScheduleInfo>(std::move(*schedule));
    }
    if (auto places = PlaceInfoManager::FromJsonText(text)) {
        PlaceInfoManager::pm = std::make_shared<PlaceInfoManager>(std::move(*places));
    }
    if (auto works = WorkInfoManager::FromJsonText(text)) {
        WorkInfoManager::wm = std::make_shared<WorkInfoManager>(std::move(*works));
    }
    if (auto puzzles = PuzzleInfoManager::FromJsonText(text)) {
        PuzzleInfoManager::pm = std::make_shared<PuzzleInfoManager>(std::move(*puzzles));
    }
    // Runs after the five blocks so that it links what this text has just supplied, and also runs
    // when none of them parsed.
    TotalInfo::LinkContents();
    TotalInfo::GetPlacePuzzleLevelString(1, 1);
    if (auto place = TotalInfo::GetPlace_idx(0)) {
        std::vector<std::shared_ptr<WorkInfo>> queue;
        place->IsNotReady(queue);
    }

    MyProfile::myProfile = std::make_shared<UserProfile>();
    if (auto inventory = UserInvenInfo::FromJsonText(text)) inventory->Equip(0, 1);
    MailInfoManager::FromJsonText(text);
    UserCoupon::FromJsonText(text);
    RankInfo::FromJsonText(text);
    UserProfile::FromJsonText(text);
    RankRewardInfo::FromJsonText(text);
    DailyRewardInfoManager::DayFromJsonText(text);
    // The two queries take no argument, so the parsed times have to sit in the static pointer
    // before they are called.
    if (auto times = LastMissionTime::FromJsonText(text)) {
        LastMissionTime::lmt = std::make_shared<LastMissionTime>(std::move(*times));
        LastMissionTime::CanGetRankTicket();
        LastMissionTime::HaveAvailableMission();
    }
    GameInfo::FromJsonText(text);
    AdData::FromJsonText(text);
    ServerString::FromJsonText(text);

    fakes.files->WriteFile("/data/GameInfo.json", text);
    LocalDataHandler::LoadJson<GameInfo>("/data/GameInfo.json");

    TotalInfo::ResetForTest();
    return 0;
}
