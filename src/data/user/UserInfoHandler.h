#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Event.h"
#include "data/DateTime.h"
#include "data/ItemInfo.h"
#include "data/PuzzleInfo.h"
#include "data/user/UserInfo.h"

namespace qx {

// Every change of the current user record. Operations raise their hub events
// synchronously; those marked "saves" end by writing the record to
// "/UserInfo.json". Coins are "tickets" in the names of the coin operations.
// Without a current record the operations change nothing.
class UserInfoHandler {
  public:
    // Raised after each successful write of "/UserInfo.json".
    static inline engine::Event<> onSaved_local;

    // Record lifecycle (UserInfoHandlerRecord.cpp)
    // Rebuilds the news table, loads the settings; saves.
    static void InitUserInfo();
    static void LoadUserSetting();
    static void SaveUserSetting(const std::string& key, int on);
    static void SaveUserInfo_inLocal();
    // The record of the local file; nothing when it is missing or unreadable.
    static std::optional<UserInfo> LoadUserInfo_inLocal();
    // Makes current the server's record, the local one or a new one (start-up),
    // then runs InitUserInfo. A record counts only with a non-empty userId.
    static void ChooseUserInfo(std::optional<UserInfo> local, std::optional<UserInfo> server);

    // Economy (UserInfoHandler.cpp)
    static void IncreaseKey(int amount);
    static void ChangeCoin(int amount);
    static void GetCoin(int amount);                                    // saves
    static void SetTicket(int amount);                                  // saves
    static bool UseTicket(int amount);                                  // saves when paid
    static void ChangeRankTicketNum(int n);                             // saves
    static void ChangeHeartNum(int n, int timeAdder, bool resetTimer);  // saves
    static void UpdateHeartTime(DateTime time);                         // saves
    static void StartFever(int n);                                      // saves
    static void FinishFever();                                          // saves
    static void StartFever_placeClear();
    static void GetItem(const ItemInfo& itemInfo, int itemNum);

    // Progress (UserInfoHandlerProgress.cpp)
    static void OnScheduleUpdate(int currScheduleNo);                                   // saves
    static void OnPuzzleClear(const PuzzleInfo& puzzleInfo, DateTime puzzleStartTime);  // saves
    static void PuzzleLevelUp();
    static std::vector<int> GetNewBlocksInfo();  // saves
    static void OnPuzzleFail(int typeNum, DateTime puzzleStartTime);
    static bool CheckHighScore(int currScore);
    static void SaveHighScore(int currScore);  // saves
    static void InitFailCount();
    static void ChangeFailCount(int amount);
    static void OnCurrPlaceClear();  // saves
    static void UpdateCurrPlaceNum(int value);
    static void UpdateCurrPuzzleLevel(int value);
    static void SetPlacePuzzleLevel(int value);  // saves (the developer panel)
    static void UpdatePuzzleModeTime(int typeNum, DateTime startTime);  // saves
    static void UpdatePuzzleModeClickButton(int typeNum);               // saves
    static void UpdateLastRank(int rank);                               // saves
    static void UpdateLastScheduleNo(int no);                           // saves

    // Profile, guides and markers (UserInfoHandlerRecord.cpp); all save.
    static void SetGuideFlag(int flag);
    static void GuideClear();
    static void UpdateAdTime();
    static void SaveCloudInfo(const std::string& id, const std::string& pw);
    static void AddNews(const std::string& key, const std::string& value);
    static void RemoveNews(const std::string& key);
    static void ChangeNickname(const std::string& newNickname);
    static void ChangeProfile(int itemId);
    static void SetTutorialClear();
    static void UpdateShareRewardTime();
};

}  // namespace qx
