#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Component.h"
#include "data/GameInfo.h"
#include "data/ItemInfo.h"
#include "data/MailInfo.h"
#include "data/Picture.h"
#include "data/user/UserInfo.h"
#include "net/NetworkRoutine.h"
#include "puzzle/rules/GameLog.h"
#include "routine/Routine.h"

namespace qx {

// The answer of a request sent without a request object (cloud account, push token).
struct PlainReply {
    bool ok = false;    // the request succeeded
    int status = 0;     // the HTTP status when the server answered
    std::string text;   // the answer's body
    std::string error;  // the transport's error text otherwise
};

// A game the server started for verification: play it with this seed.
struct VerifiedGameTicket {
    int64_t gameNo = 0;
    uint64_t seed = 0;
    int level = 0;
};

// What the server made of a verified game's log.
struct VerifiedGameResult {
    int score = 0;
    int coins = 0;              // coin rewards the replay found
    int64_t verifiedCoins = 0;  // the coins the server now accounts for
};

// The one object through which the game talks to its server. Each operation is
// a routine that waits: it sends one request and either applies the answer to
// the records itself or leaves it in the operation's request field, which the
// caller reads with TryGetData right after waiting. Failures are reported by
// the request layer (onNetworkError); nothing is thrown.
class ServerAPIManager : public engine::Component {
  public:
    static inline ServerAPIManager* sam = nullptr;
    static constexpr double SAVE_INTERVAL_SECONDS = 600;

    bool isDataIntegrity_itemInfo = false;
    std::optional<GameInfo> gameInfo_fromServer;
    std::optional<UserInfo> userInfo_fromServer;
    bool initialized_webUserId = false;
    bool initialized_webUserName = false;

    // The latest request of each operation (reused ones are made once, in Awake).
    std::shared_ptr<NetworkRoutine> c_get_json_gameInfo;
    std::shared_ptr<NetworkRoutine> c_get_json_itemInfo;
    std::shared_ptr<NetworkRoutine> c_get_json_rankRewardInfo;
    std::shared_ptr<NetworkRoutine> c_get_json_currTime;
    std::shared_ptr<NetworkRoutine> c_get_json_userInfo;
    std::shared_ptr<NetworkRoutine> c_post_json_totalUserInfo;
    std::shared_ptr<NetworkRoutine> c_post_json_newNickname;
    std::shared_ptr<NetworkRoutine> c_get_json_myProfileInfo;
    std::shared_ptr<NetworkRoutine> c_get_json_rankInfo;
    std::shared_ptr<NetworkRoutine> c_post_json_highScore;
    std::shared_ptr<NetworkRoutine> c_get_json_userInven;
    std::shared_ptr<NetworkRoutine> c_post_json_userInven_newItem;
    std::shared_ptr<NetworkRoutine> c_post_json_userInven_equip;
    std::shared_ptr<NetworkRoutine> c_get_json_userCoupon;
    std::shared_ptr<NetworkRoutine> c_post_json_buyCoupon;
    std::shared_ptr<NetworkRoutine> c_get_json_mailInfo;
    std::shared_ptr<NetworkRoutine> c_post_json_receiveMail;
    std::shared_ptr<NetworkRoutine> c_post_json_receiveMail_all;
    std::shared_ptr<NetworkRoutine> c_post_json_deleteMail;
    std::shared_ptr<NetworkRoutine> c_get_json_getDailyRewardInfo;
    std::shared_ptr<NetworkRoutine> c_get_json_getDailyReward;
    std::shared_ptr<NetworkRoutine> c_get_json_missionInfo;
    std::shared_ptr<NetworkRoutine> c_get_json_missionTimeInfo;
    std::shared_ptr<NetworkRoutine> c_post_json_missionTime;
    std::shared_ptr<NetworkRoutine> c_get_json_clearInviteMission;
    std::shared_ptr<NetworkRoutine> c_post_json_inviteMission;
    std::shared_ptr<NetworkRoutine> c_get_json_adInfo;
    std::shared_ptr<NetworkRoutine> c_get_json_currScheduleNo;
    std::shared_ptr<NetworkRoutine> c_get_json_placeInfo_new;
    std::shared_ptr<NetworkRoutine> c_get_json_workInfo_new;
    std::shared_ptr<NetworkRoutine> c_get_json_puzzleInfo_new;
    std::shared_ptr<NetworkRoutine> c_post_json_gameStart;
    std::shared_ptr<NetworkRoutine> c_post_json_gameEnd;

    // The verified game asked for last (empty until the server answered), and what the
    // server made of the last log sent (empty when it refused it or did not answer).
    std::optional<VerifiedGameTicket> verifiedGameTicket;
    std::optional<VerifiedGameResult> verifiedGameResult;

    // Content and server time (ServerAPIContent.cpp)
    engine::Routine GetGameInfo();
    engine::Routine GetItemInfo();
    engine::Routine GetRankRewardInfo();
    engine::Routine GetCurrSysTime();
    engine::Routine GetScheduleNo();
    engine::Routine GetPlaceInfo_currSchedule(int scheduleNo);
    engine::Routine GetWorkInfo_currSchedule(int scheduleNo);
    engine::Routine GetPuzzleInfo_currSchedule(int scheduleNo);
    engine::Routine GetAd_info(std::string adId);

    // The user record and the ranking (ServerAPIUser.cpp)
    engine::Routine GetUserInfo();
    engine::Routine PostNewUser();
    engine::Routine SaveTotalUserInfo();
    engine::Routine SaveNewNickname();
    engine::Routine GetMyProfileInfo();
    engine::Routine GetRankInfo();
    engine::Routine SaveHighScore(int score);

    // Verified games (ServerAPIGames.cpp): the server hands out the seed of a game on
    // `level` (a stage puzzle or the ranking mode); the game, played with
    // GameServices::seed, records its log; the log goes back when the game ends,
    // and only then do its score and coins count on the server.
    engine::Routine StartVerifiedGame(int level);
    engine::Routine SendGameLog(int64_t gameNo, GameLog log);

    // Inventory, coupons, mail, rewards and missions (ServerAPIEconomy.cpp)
    engine::Routine GetUserInven();
    engine::Routine GetNewItem(ItemInfo itemInfo);
    engine::Routine UpdateUseItem(int itemId, int itemType);
    engine::Routine GetUserCoupon();
    engine::Routine UpdateCoupon(ItemInfo itemInfo);
    engine::Routine GetMailInfo();
    engine::Routine ReceiveMail(MailInfo mailInfo);
    engine::Routine ReceiveAllMail();
    engine::Routine DeleteMail(MailInfo mailInfo);
    engine::Routine GetDailyRewardInfo(int lastDay);
    engine::Routine GetDailyReward();
    // The mission list; on success MissionInfoManager::mm holds it.
    engine::Routine GetMissionInfo();
    engine::Routine GetUserMissionTime();
    // Records that the share (0), browsing (1), purchase (2) or install (3) mission paid;
    // the server refuses a mission that has paid in its period already. Other types send
    // nothing.
    engine::Routine UpdateUserMissionTime(int missionType);
    engine::Routine UpdateRankTicketTime();
    engine::Routine ClearInviteMission();
    engine::Routine DoInviteMission(std::string inviteeToken);

    // Cloud account and push token, paths in the clear (ServerAPICloud.cpp).
    // The password travels only in the request body.
    engine::Routine SaveCloudInfo(std::string id, std::string pw);
    engine::Routine UpdateCloudInfo_pw(std::string pw);
    // The same, handing the outcome back instead of raising the error popup,
    // for screens that confirm only what the server accepted.
    engine::Routine SaveCloudInfo(std::string id, std::string pw, std::shared_ptr<PlainReply> reply);
    engine::Routine UpdateCloudInfo_pw(std::string pw, std::shared_ptr<PlainReply> reply);
    engine::Routine FindCloudLoginId(std::string id, std::shared_ptr<PlainReply> reply);
    static engine::Routine LoginCloudAccess(std::string id, std::string pw,
                                            std::shared_ptr<PlainReply> reply);
    static engine::Routine PostToken(std::string userId, std::string token);

    // Plain-path posts and downloads (ServerDownloads.cpp)
    using TextCallback = std::function<void(const std::string&)>;
    using PictureCallback = std::function<void(PictureRef)>;
    void Post(std::string api, std::string content, TextCallback callback,
              std::function<void()> chainCallback = nullptr);
    engine::Routine Post_routine(std::string api, std::string content, TextCallback callback,
                                 std::function<void()> chainCallback);
    engine::Routine Get_resource_item_c(std::string api, std::string parameter,
                                        PictureCallback callback, int itemId);
    engine::Routine Get_resource_work_c(std::string api, std::string parameter,
                                        PictureCallback callback, std::string workId);
    engine::Routine Get_zip_and_save_image_c(std::string api, std::string parameter,
                                             std::string fileName, TextCallback callback);
    engine::Routine GetSprite_work(std::string workId, int uploadNo, PictureCallback callback);
    // Downloads a block skin's archive and unpacks it under its download number.
    engine::Routine GetSkinArchive(int downloadNo);

    // Composite operations (ServerAPIManager.cpp)
    void SaveServerData();
    // Uploads the record, then runs `action` whatever the outcome.
    engine::Routine WaitForSave(std::function<void()> action);
    engine::Routine CheckIntegrity();
    engine::Routine CheckIntegrity_itemInfo();
    void SetImageEquipItem(const ItemInfo& itemInfo);
    void SetImageEquipItem_total();

    // Entry points the page hosting a web build calls by name.
    void GetWebUserName(const std::string& userName);
    void GetWebUserId(const std::string& id);

    // Where equipped skins and backgrounds are applied; the puzzle resources
    // install these. Unset hooks leave the look unchanged.
    static inline std::function<void(const ItemInfo&)> equipBlockSkin;
    static inline std::function<void(int itemId)> equipPuzzleBackground;

    // The time the manager was created, as the ranking reward query carries it.
    const std::string& createdTimeQuery() const { return createdTimeQuery_; }

    static void ResetForTest();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Routine PeriodicSave();
    // Request helpers
    std::shared_ptr<NetworkRoutine> Make(const std::string& api, std::string parameter = "",
                                         std::string content = "") const;
    static std::string UserIdQuery();   // "?userId=" + currId
    static std::string RecordUserId();  // the current record's userId (currId without one)
    engine::Routine UpdateMissionTimeWith(std::string key, std::function<void()> retry);

    std::string createdTimeQuery_;
};

}  // namespace qx
