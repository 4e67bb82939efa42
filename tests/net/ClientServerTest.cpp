// The client's server operations against the real qx-server on loopback: a new
// device, the start-up downloads, uploads, mail, and a cloud restore.
#include <gmock/gmock.h>

#include <sqlite3.h>

#include <chrono>
#include <thread>

#include "RulesPlay.h"
#include "core/GameObject.h"
#include "core/Runtime.h"
#include "data/DataProcesser.h"
#include "data/GameConstant.h"
#include "data/Localization.h"
#include "data/MailInfo.h"
#include "data/PlaceInfo.h"
#include "data/PuzzleInfo.h"
#include "data/RankInfo.h"
#include "data/RewardInfo.h"
#include "data/ScheduleInfo.h"
#include "data/TotalInfo.h"
#include "data/UserInvenInfo.h"
#include "data/WorkInfo.h"
#include "data/user/UserInfo.h"
#include "data/user/UserInfoHandler.h"
#include "data/user/UserInfoSaver.h"
#include "data/user/UserState.h"
#include "net/CloudLogin.h"
#include "net/DeviceSecret.h"
#include "net/ServerAPIManager.h"
#include "platform/Services.h"
#include "platform/fake/FakeServices.h"
#include "platform/http/native/NativeHttpClient.h"
#include "ui/EventHandler.h"

// Last: the server helpers pull in system headers that define HZ as a macro.
#include "ServerProcess.h"

namespace qx::testing {
namespace {

constexpr std::int64_t kClock = 1704067200;  // 2024-01-01 09:00 Korean time, as the fake clock

class ClientServerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        server = std::make_unique<qxs::testing::ServerProcess>(serverFolder.path());
        server->SetClock(kClock);
        server->Start();

        fakes = platform::InstallFakeServices();
        fakes.device->uniqueId = "e2e-device-A";
        ResetGameState();
        platform::Http::Install(std::make_unique<platform::NativeHttpClient>());
        PointAtServer();
        EventHandler::Get().onNetworkError.Subscribe(
            [this](const std::string& message, int type, std::function<void()>) {
                errors.push_back(std::to_string(type) + ":" + message);
            });
        sam = engine::GameObject::Create("ServerAPIManager")->AddComponent<ServerAPIManager>();
    }

    void TearDown() override {
        ResetGameState();
        platform::Http::ResetForTest();
        platform::Services::ResetForTest();
    }

    void PointAtServer() {
        GameConstant::SetApiCommon("http://127.0.0.1:" + std::to_string(server->port()) + "/");
        Localization::SelectForDeviceLanguage("ko");
    }

    static void ResetGameState() {
        EventHandler::ResetForTest();
        GameConstant::ResetForTest();
        Localization::ResetForTest();
        TotalInfo::ResetForTest();
        UserInfo::ResetForTest();
        UserState::ResetForTest();
        UserInfoSaver::ResetForTest();
        ServerAPIManager::ResetForTest();
        CloudLogin::ResetForTest();
    }

    // Steps frames until the routine ends; the answers arrive from the worker
    // threads, so the wait is bounded by a generous real deadline. Frames are
    // short, so the ten-minute periodic save stays out of the way.
    void Run(engine::Routine routine) {
        auto handle = engine::StartRoutine(nullptr, std::move(routine));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (handle.IsRunning() && std::chrono::steady_clock::now() < deadline) {
            runtime.Step(0.001f);
            std::this_thread::yield();
        }
        ASSERT_FALSE(handle.IsRunning()) << "no answer from qx-server";
    }

    static bool HasData(const std::shared_ptr<NetworkRoutine>& request) {
        std::string data;
        return request && request->TryGetData(data);
    }

    engine::Runtime runtime;
    qxs::testing::TempFolder serverFolder;
    std::unique_ptr<qxs::testing::ServerProcess> server;
    platform::FakeServices fakes{};
    ServerAPIManager* sam = nullptr;
    std::vector<std::string> errors;
};

TEST_F(ClientServerTest, NewDeviceDownloadsPlaysAndMovesToAnotherDevice) {
    const std::string userA = "e2e-device-A_QX";

    // A device the server does not know posts a new user and plays the tutorial.
    Run(sam->GetUserInfo());
    EXPECT_TRUE(GameConstant::ToDoTutorial);
    ASSERT_TRUE(UserInfo::userInfo);
    EXPECT_EQ(UserInfo::userInfo->userId, userA);
    EXPECT_FALSE(UserInfo::userInfo->isTempData);
    // The server issued the device its secret, kept beside the record; every later call
    // carries it (the server refuses them otherwise).
    const auto secretA = fakes.files->ReadFile(DeviceSecret::Path());
    ASSERT_TRUE(secretA);
    EXPECT_EQ(secretA->size(), 64u);

    // The start-up downloads.
    Run(sam->GetGameInfo());
    EXPECT_TRUE(sam->gameInfo_fromServer);
    Run(sam->GetItemInfo());
    EXPECT_TRUE(sam->isDataIntegrity_itemInfo);
    ASSERT_TRUE(ItemInfoManager::iim);
    EXPECT_GT(ItemInfoManager::iim->items.size(), 5u);
    Run(sam->GetUserInven());
    EXPECT_TRUE(UserInvenInfo::hasItem(8005));
    EXPECT_TRUE(UserInvenInfo::hasItem(8007));
    Run(sam->GetMailInfo());
    ASSERT_TRUE(MailInfoManager::mim);
    Run(sam->GetUserCoupon());
    EXPECT_TRUE(HasData(sam->c_get_json_userCoupon));
    Run(sam->GetDailyRewardInfo(7));
    ASSERT_TRUE(DailyRewardInfoManager::drm);
    EXPECT_EQ(DailyRewardInfoManager::drm->missions.size(), 7u);
    Run(sam->GetMyProfileInfo());
    EXPECT_TRUE(MyProfile::isRightData);
    Run(sam->GetRankInfo());
    EXPECT_TRUE(RankInfo::rankInfo);
    Run(sam->GetRankRewardInfo());
    EXPECT_TRUE(RankRewardInfo::rankRewardInfo);
    Run(sam->GetScheduleNo());
    ASSERT_TRUE(ScheduleInfo::IsAvailable());
    const int scheduleNo = ScheduleInfo::GetScheduleNo();
    Run(sam->GetPlaceInfo_currSchedule(scheduleNo));
    Run(sam->GetWorkInfo_currSchedule(scheduleNo));
    Run(sam->GetPuzzleInfo_currSchedule(scheduleNo));
    EXPECT_TRUE(PlaceInfoManager::IsAvailable());
    EXPECT_TRUE(WorkInfoManager::IsAvailable());
    ASSERT_TRUE(PuzzleInfoManager::pm);
    EXPECT_GT(PuzzleInfoManager::pm->totalPuzzleNum(), 2);
    EXPECT_TRUE(fakes.files->Exists(GameConstant::path_puzzleInfo()));
    EXPECT_THAT(errors, ::testing::IsEmpty());

    // A save, then the server's copy carries it.
    int saved = 0;
    EventHandler::Get().onSuccess_saveUserData.Subscribe([&] { ++saved; });
    UserInfoHandler::GetCoin(321);
    UserInfoHandler::ChangeNickname("클라우드 \"따옴표\"");
    Run(sam->SaveTotalUserInfo());
    EXPECT_EQ(saved, 1);
    Run(sam->GetUserInfo());
    ASSERT_TRUE(sam->userInfo_fromServer);
    EXPECT_EQ(sam->userInfo_fromServer->coinNum, 321);
    EXPECT_EQ(sam->userInfo_fromServer->_nickname, "클라우드 \"따옴표\"");

    // A claimed best is answered but ranks nothing; a verified game enters the ranking.
    Run(sam->SaveHighScore(4321));
    EXPECT_TRUE(HasData(sam->c_post_json_highScore));
    Run(sam->GetRankInfo());
    ASSERT_TRUE(RankInfo::rankInfo);
    EXPECT_EQ(RankInfo::rankInfo->myProfile.highScore, 0);
    Run(sam->StartVerifiedGame(LevelDef::kRankingKey));
    ASSERT_TRUE(sam->verifiedGameTicket);
    const GameLog log =
        sim::PlayRulesGame(LevelDef::Ranking(), sam->verifiedGameTicket->seed, 3000);
    Run(sam->SendGameLog(sam->verifiedGameTicket->gameNo, log));
    ASSERT_TRUE(sam->verifiedGameResult);
    EXPECT_EQ(sam->verifiedGameResult->score, log.claimedScore);
    Run(sam->GetRankInfo());
    EXPECT_EQ(RankInfo::rankInfo->myProfile.highScore, log.claimedScore);

    // A mail sent by the operator is received.
    std::string adminOutput;
    ASSERT_EQ(server->Admin(
                  {"send-mail", "--user", userA, "--item", "4", "--count", "50", "--title", "선물"},
                  &adminOutput),
              0)
        << adminOutput;
    Run(sam->GetMailInfo());
    ASSERT_EQ(MailInfoManager::mim->mails.size(), 1u);
    const MailInfo mail = *MailInfoManager::mim->mails[0];
    EXPECT_FALSE(mail.receive);
    Run(sam->ReceiveMail(mail));
    EXPECT_TRUE(HasData(sam->c_post_json_receiveMail));
    Run(sam->GetMailInfo());
    EXPECT_TRUE(MailInfoManager::mim->mails.at(0)->receive);

    // The progress is linked to a cloud account...
    Run(sam->SaveCloudInfo("e2eCloud01", "e2ePass01"));
    EXPECT_EQ(UserInfo::userInfo->cloud_id, "e2eCloud01");

    // ...and restored on a second device, which has a data folder of its own.
    fakes.device->uniqueId = "e2e-device-B";
    fakes.files->Remove(DeviceSecret::Path());
    DeviceSecret::ResetForTest();
    GameConstant::ResetForTest();
    PointAtServer();
    UserInfo::SetCurrent(UserInfo(GameConstant::currId()));
    std::vector<std::string> scenes;
    CloudLogin::loadScene = [&](const std::string& name) { scenes.push_back(name); };
    CloudLogin::Screen screen;
    std::vector<std::string> messages;
    screen.showMessage = [&](const std::string& text) { messages.push_back(text); };

    Run(CloudLogin::AccessCloud("e2eCloud01", "wrongPass1", screen));
    EXPECT_THAT(messages, ::testing::ElementsAre(CloudLogin::WRONG_LOGIN_MESSAGE));
    EXPECT_EQ(UserInfo::userInfo->userId, "e2e-device-B_QX");

    Run(CloudLogin::AccessCloud("e2eCloud01", "e2ePass01", screen));
    EXPECT_THAT(scenes, ::testing::ElementsAre("HomeScene"));
    EXPECT_EQ(UserInfo::userInfo->userId, userA);
    EXPECT_EQ(UserInfo::userInfo->coinNum, 321);  // mail items are granted by the caller
    EXPECT_FALSE(fakes.files->Exists(GameConstant::path_userInfo()));
    const auto secretB = fakes.files->ReadFile(DeviceSecret::Path());
    ASSERT_TRUE(secretB);
    EXPECT_NE(*secretB, *secretA);

    // The next start on the second device gets the restored account.
    Run(sam->GetUserInfo());
    EXPECT_FALSE(GameConstant::ToDoTutorial);
    ASSERT_TRUE(sam->userInfo_fromServer);
    EXPECT_EQ(sam->userInfo_fromServer->userId, userA);
    EXPECT_EQ(sam->userInfo_fromServer->modified, 1);
}

// The client's own upload body, with values the client may really hold, reaches the
// server: what is valid is stored even when one member is refused.
TEST_F(ClientServerTest, TheClientsRealUploadWithBoundaryValuesIsStored) {
    Run(sam->GetUserInfo());
    ASSERT_TRUE(UserInfo::userInfo);
    struct Case {
        const char* what;
        std::string nickname;
        int lastWorkIdx;
        int coins;
        bool nicknameStored;
    };
    const Case cases[] = {
        {"21-letter nickname", std::string(21, 'n'), 5, 10, true},
        {"a hosting page's 30-letter name", std::string(30, 'h'), 6, 20, true},
        {"last work before the first", "작은새", -1, -30, true},
        {"coins at the int limits", "큰손", 7, 2147483647, true},
        {"a line feed in the nickname", "두 줄\n이름", 8, -2147483647 - 1, false},
        {"a right-to-left override", "\xE2\x80\xAE" "evil", 9, 40, false},
    };
    std::string lastStoredNickname = UserInfo::userInfo->_nickname;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int saved = 0;
        auto subscription = EventHandler::Get().onSuccess_saveUserData.Subscribe([&] { ++saved; });
        UserInfo::userInfo->_nickname = c.nickname;
        UserInfo::userInfo->lastWorkIdx = c.lastWorkIdx;
        UserInfo::userInfo->coinNum = c.coins;
        Run(sam->SaveTotalUserInfo());
        EXPECT_EQ(saved, 1);
        Run(sam->GetUserInfo());
        ASSERT_TRUE(sam->userInfo_fromServer);
        EXPECT_EQ(sam->userInfo_fromServer->lastWorkIdx, c.lastWorkIdx);
        EXPECT_EQ(sam->userInfo_fromServer->coinNum, c.coins);
        if (c.nicknameStored) lastStoredNickname = c.nickname;
        EXPECT_EQ(sam->userInfo_fromServer->_nickname, lastStoredNickname);
        EventHandler::Get().onSuccess_saveUserData.Unsubscribe(subscription);
    }
    EXPECT_THAT(errors, ::testing::IsEmpty());
}

// A device from before device secrets: its user exists on the server, but neither side
// holds a secret. Its next start claims one, once, and the player's record comes back.
TEST_F(ClientServerTest, ADeviceFromBeforeDeviceSecretsClaimsItsFirstOne) {
    Run(sam->GetUserInfo());
    UserInfoHandler::GetCoin(55);
    Run(sam->SaveTotalUserInfo());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((serverFolder.path() / "server.db").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "DELETE FROM device_secrets", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    fakes.files->Remove(DeviceSecret::Path());
    DeviceSecret::ResetForTest();
    UserInfo::SetCurrent(UserInfo(GameConstant::currId()));

    Run(sam->GetUserInfo());
    ASSERT_TRUE(sam->userInfo_fromServer);
    EXPECT_EQ(sam->userInfo_fromServer->coinNum, 55);
    EXPECT_FALSE(GameConstant::ToDoTutorial);
    const auto claimed = fakes.files->ReadFile(DeviceSecret::Path());
    ASSERT_TRUE(claimed);
    EXPECT_EQ(claimed->size(), 64u);

    // Claimed once: a second device without the secret gets nothing more.
    fakes.files->Remove(DeviceSecret::Path());
    DeviceSecret::ResetForTest();
    sam->userInfo_fromServer.reset();
    Run(sam->GetUserInfo());
    EXPECT_FALSE(sam->userInfo_fromServer);
    EXPECT_FALSE(fakes.files->Exists(DeviceSecret::Path()));
}

}  // namespace
}  // namespace qx::testing
