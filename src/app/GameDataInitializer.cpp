/*
 * Runs the start-up data chain as nested routines. The outer routine runs the server part and then
 * the content part, and afterwards waits on three flags; these, not the return of the inner
 * routine, tell that the data is complete, since a failed content load returns early too. A retry
 * runs both parts again while the outer routine still waits, so the pictures and the finishing
 * event follow whichever attempt succeeds. The server part comes first because it settles the user
 * record and whether saved content may be reused, and the content part depends on both.
 */
#include "app/GameDataInitializer.h"

#include <memory>
#include <optional>
#include <string>

#include "app/ResourceWiring.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "data/DataProcesser.h"
#include "data/GameConstant.h"
#include "data/GameInfo.h"
#include "data/ItemInfo.h"
#include "data/LocalDataHandler.h"
#include "data/PlaceInfo.h"
#include "data/PuzzleInfo.h"
#include "data/ScheduleInfo.h"
#include "data/TotalInfo.h"
#include "data/UserInvenInfo.h"
#include "data/WorkInfo.h"
#include "data/user/UserInfo.h"
#include "data/user/UserInfoHandler.h"
#include "data/user/UserInfoSaver.h"
#include "net/ServerAPIManager.h"
#include "platform/Services.h"
#include "puzzle/InGameResources.h"
#include "routine/Waits.h"
#include "ui/EventHandler.h"

namespace qx {
namespace {

constexpr const char* kContentFailed = "필수 데이터 다운로드 실패";
// Item ids every user must own; CheckDefaultItem requests the ones missing from the inventory.
constexpr int kDefaultItems[] = {1, 8005, 8007};

// The third dotted part of a version ("1.0.7" -> "7"); empty with fewer parts.
std::string ContentVersion(const std::string& version) {
    size_t start = 0;
    for (int part = 0; part < 2; ++part) {
        start = version.find('.', start);
        if (start == std::string::npos) return {};
        ++start;
    }
    return version.substr(start, version.find('.', start) - start);
}

// A content list from its saved file, when that belongs to the schedule.
template <class Manager>
std::shared_ptr<Manager> SavedList(const std::string& path, bool mayReuse, int scheduleNo) {
    // A null result tells the caller to download the list. That happens when reuse is not allowed,
    // the file is missing or unreadable, or it was saved for another schedule; a scheduleNo of 0
    // or below skips the schedule comparison.
    if (!mayReuse) return nullptr;
    auto text = LocalDataHandler::LoadText(path);
    if (!text) return nullptr;
    auto manager = Manager::FromJsonText(*text);
    if (!manager || (scheduleNo > 0 && manager->scheduleNo != scheduleNo)) return nullptr;
    return std::make_shared<Manager>(std::move(*manager));
}

}  // namespace

// Creates the server manager on first use. Adding the component has to set ServerAPIManager::sam
// at once, because it is dereferenced right after.
ServerAPIManager& GameDataInitializer::sam() {
    if (!ServerAPIManager::sam)
        engine::GameObject::Create("ServerAPIManager")->AddComponent<ServerAPIManager>();
    return *ServerAPIManager::sam;
}

bool GameDataInitializer::downloadingSkins() const {
    return downloadingSkins_ && SkinDownloadsUnderWay() > 0;
}

float GameDataInitializer::progress() const {
    // The divisor is 13 + 4 = 17, so the finished server part shows as 13/17, about 0.76. A step
    // added to or removed from the chain needs the matching constant changed, or the bar ends
    // short of 1 or runs past it.
    return static_cast<float>(stepsDone_) / (kServerSteps + kContentSteps);
}

void GameDataInitializer::InitGameData() { engine::StartRoutine(this, WaitInitializaion()); }

engine::Routine GameDataInitializer::WaitInitializaion() {
    co_await InitGameData_c();
    // After a failed content load the routine stays here, and the flags set by a later retry let
    // it go on.
    co_await engine::WaitUntil(
        [this] { return success_initServerData && success_initStaticData && isFinish_initSprite; });
    InGameResources::InitDefaultResource();
    co_await engine::WaitFrames(1);
    sam().SetImageEquipItem_total();
    // The equipped skins that are not on the device yet arrive before the game goes on.
    downloadingSkins_ = true;
    co_await engine::WaitFrames(1);
    auto skinsHere = [] { return SkinDownloadsUnderWay() == 0; };
    // Polls the shared download count, so the finishing event is held back until no skin download
    // is under way.
    co_await engine::WaitUntil(skinsHere);
    downloadingSkins_ = false;
    EventHandler::Get().onFinished_initDataChain.Raise();
}

engine::Routine GameDataInitializer::InitGameData_c() {
    // A retry counts from zero again, so the progress bar falls back to its start.
    stepsDone_ = 0;
    co_await InitServerData();
    co_await InitStaticData_currSchedule();
    // Set even when the content part gave up; success_initStaticData is then the flag that holds
    // the outer routine back.
    isFinish_initSprite = true;
}

void GameDataInitializer::ReadLocalFiles() {
    // A file that cannot be loaded leaves the record in memory as it was.
    if (auto info = LocalDataHandler::LoadJson<GameInfo>(GameConstant::path_gameInfo()))
        GameInfo::gameInfo = std::make_shared<GameInfo>(std::move(*info));
    if (auto user = LocalDataHandler::LoadJson<UserInfo>(GameConstant::path_userInfo()))
        UserInfo::userInfo = std::make_unique<UserInfo>(std::move(*user));
}

void GameDataInitializer::TakeServerGameInfo() {
    auto& fromServer = sam().gameInfo_fromServer;
    if (!fromServer) {
        // Without a server answer the saved info stays in use, and an empty one stands in when
        // there is none. Returning here also leaves canPassDownloadStaticData unchanged.
        if (!GameInfo::gameInfo) GameInfo::gameInfo = std::make_shared<GameInfo>();
        return;
    }
    const std::string appVersion = platform::Services::app().Version();
    const std::string line = "서버버전 : " + fromServer->gameAosVer + ", 현재 버전 " + appVersion;
    // A different app version is only logged; the chain goes on.
    if (fromServer->gameAosVer == appVersion)
        engine::Log::Warning(line + " 버전이 일치합니다.");
    else
        engine::Log::Error(line + "버전이 다릅니다.");
    // Must run before the server's info replaces the saved one below, or the version would be
    // compared with itself. Only the third part counts: a saved "1.0.7" matches a server "1.1.7"
    // but not "1.0.8".
    if (GameInfo::gameInfo) {
        const std::string server = ContentVersion(fromServer->gameVersion);
        if (!server.empty() && server == ContentVersion(GameInfo::gameInfo->gameVersion))
            canPassDownloadStaticData = true;
    }
    GameInfo::gameInfo = std::make_shared<GameInfo>(*fromServer);
    // The partner shop's page may embed the game and report its missions.
    platform::Services::hostPage().SetAllowedOrigin(
        platform::OriginOf(GameInfo::gameInfo->siteAddr));
}

engine::Routine GameDataInitializer::InitServerData() {
    success_initServerData = false;
    ServerAPIManager& api = sam();
    ReadLocalFiles();
    ++stepsDone_;
    co_await api.GetGameInfo();
    TakeServerGameInfo();
    ++stepsDone_;
    co_await api.GetItemInfo();
    ++stepsDone_;
    // The local record is copied before the request, so that ChooseUserInfo gets it and the
    // server's record as two separate candidates. It stays empty on a device without a saved user.
    std::optional<UserInfo> local;
    if (UserInfo::userInfo) local = *UserInfo::userInfo;
    co_await api.GetUserInfo();
    ++stepsDone_;
    UserInfoHandler::ChooseUserInfo(std::move(local), api.userInfo_fromServer);
    if (GameInfo::gameInfo) LocalDataHandler::SaveJson(GameConstant::path_gameInfo(), *GameInfo::gameInfo);
    UserInfoSaver::InitUserInfo_lastSaved();
    co_await api.GetMyProfileInfo();
    ++stepsDone_;
    co_await api.GetUserInven();
    ++stepsDone_;
    // Needs the inventory fetched just before, as it asks for the items that are missing there.
    co_await CheckDefaultItem();
    ++stepsDone_;
    co_await api.GetMailInfo();
    ++stepsDone_;
    co_await api.GetUserCoupon();
    ++stepsDone_;
    co_await api.GetDailyRewardInfo(7);
    ++stepsDone_;
    co_await api.GetRankInfo();
    ++stepsDone_;
    co_await api.GetRankRewardInfo();
    ++stepsDone_;
    success_initServerData = true;
    ++stepsDone_;
}

engine::Routine GameDataInitializer::CheckDefaultItem() {
    ServerAPIManager& api = sam();
    for (int id : kDefaultItems) {
        if (UserInvenInfo::hasItem(id)) continue;
        engine::Log::Info("기본 아이템이 없음. 소매넣기 시작 : " + std::to_string(id));
        ItemInfo item;
        if (ItemInfoManager::iim)
            if (auto info = ItemInfoManager::iim->GetItemInfo(id); info && info->itemId == id) item = *info;
        item.itemId = id;
        co_await api.GetNewItem(item);
        std::string data;
        // Without a usable answer this item is skipped, not put to use, and the loop goes on with
        // the next id.
        if (!api.c_post_json_userInven_newItem || !api.c_post_json_userInven_newItem->TryGetData(data))
            continue;
        if (auto inventory = UserInvenInfo::FromJsonText(data))
            UserInvenInfo::userInvenInfo = std::make_shared<UserInvenInfo>(std::move(*inventory));
        co_await api.UpdateUseItem(id, item.type);
    }
}

void GameDataInitializer::FailContent() {
    // The retry starts InitGameData_c and not InitGameData: the first outer routine is still
    // waiting on the flags, and a second one would raise the finishing event twice.
    EventHandler::Get().onNetworkError.Raise(DataProcesser::GetLocalizedString(kContentFailed), 2,
                                             [this] { engine::StartRoutine(this, InitGameData_c()); });
}

engine::Routine GameDataInitializer::InitStaticData_currSchedule() {
    success_initStaticData = false;
    ServerAPIManager& api = sam();
    if (GameConstant::gameType == GameType::VJ)
        ScheduleInfo::si = std::make_shared<ScheduleInfo>(ScheduleInfo::FixedForVJ());
    else
        co_await api.GetScheduleNo();
    int scheduleNo = 0;
    // The number comes from the schedule in memory, else from the one saved on the device. With
    // neither it stays 0 and the chain stops at the error popup further down.
    if (ScheduleInfo::IsAvailable()) {
        scheduleNo = ScheduleInfo::GetScheduleNo();
    } else {
        engine::Log::Info("로컬 스케줄");
        if (auto text = LocalDataHandler::LoadText(GameConstant::path_scheduleInfo()))
            if (auto saved = ScheduleInfo::FromJsonText(*text)) {
                ScheduleInfo::si = std::make_shared<ScheduleInfo>(std::move(*saved));
                scheduleNo = ScheduleInfo::GetScheduleNo();
            }
    }
    ++stepsDone_;
    if (UserInfo::userInfo && UserInfo::userInfo->lastScheduleNo != scheduleNo) {
        engine::Log::Warning(" 스케줄 데이터 새로 다운로드 : 유저 스케줄 번호 _" +
                             std::to_string(UserInfo::userInfo->lastScheduleNo) +
                             " , 현재 스케줇 번호 _" + std::to_string(scheduleNo));
        // Saved lists belong to the earlier schedule, so reuse is switched off: with
        // lastScheduleNo 11 and schedule 12, the three SavedList calls below return null and each
        // list is downloaded.
        canPassDownloadStaticData = false;
        UserInfoHandler::OnScheduleUpdate(scheduleNo);
        // The server's copy must learn the new schedule now: a copy that wins at
        // the next start would otherwise reset the progress made meanwhile.
        if (ScheduleInfo::IsAvailable()) co_await api.SaveTotalUserInfo();
    }
    if (!ScheduleInfo::IsAvailable()) {
        FailContent();
        co_return;
    }
    // The three lists follow one pattern: take the saved copy if SavedList accepts it, else fetch
    // it. The fetch is expected to fill the same static pointer, which is checked only after all
    // three.
    PlaceInfoManager::pm = SavedList<PlaceInfoManager>(GameConstant::path_placeInfo(),
                                                       canPassDownloadStaticData, scheduleNo);
    if (!PlaceInfoManager::pm) co_await api.GetPlaceInfo_currSchedule(scheduleNo);
    ++stepsDone_;
    WorkInfoManager::wm = SavedList<WorkInfoManager>(GameConstant::path_workInfo(),
                                                     canPassDownloadStaticData, scheduleNo);
    if (!WorkInfoManager::wm) co_await api.GetWorkInfo_currSchedule(scheduleNo);
    ++stepsDone_;
    PuzzleInfoManager::pm = SavedList<PuzzleInfoManager>(GameConstant::path_puzzleInfo(),
                                                         canPassDownloadStaticData, scheduleNo);
    if (!PuzzleInfoManager::pm) co_await api.GetPuzzleInfo_currSchedule(scheduleNo);
    if (!PlaceInfoManager::IsAvailable() || !WorkInfoManager::IsAvailable() ||
        !PuzzleInfoManager::IsAvailable()) {
        // All three are dropped even if just one is missing, so that no partial set of content is
        // left behind when the chain stops.
        PlaceInfoManager::pm.reset();
        WorkInfoManager::wm.reset();
        PuzzleInfoManager::pm.reset();
        FailContent();
        co_return;
    }
    // Linking needs all three lists, so it comes after the check, and the success flag is raised
    // only once the links exist.
    TotalInfo::LinkContents();
    success_initStaticData = true;
    ++stepsDone_;
}

}  // namespace qx
