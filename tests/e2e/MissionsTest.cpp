// Missions against the real qx-server: the free rank tickets twice a day, and
// results from the partner shop's page that pay once per period however often
// they arrive.
#include <algorithm>

#include "ClientAgainstServer.h"
#include "data/MailInfo.h"
#include "data/MissionInfo.h"
#include "data/user/UserInfo.h"
#include "popup/PopupWatch.h"
#include "popup/SuperCanvas.h"
#include "popup/mission/Popup_MissionFail.h"
#include "popup/mission/Popup_Share.h"
#include "layout/ComponentRegistry.h"
#include "layout/SceneLoader.h"
#include "popup/PopupHost.h"
#include <nlohmann/json.hpp>
#include "ui/EventHandler.h"
#include "ui/Text.h"

namespace {

using qx::SuperCanvas;

class MissionsTest : public e2e::ClientAgainstServer {
  protected:
    MissionsTest() { deviceId = "mission-device"; }

    // The server's clock and the device's at the same Korean time of 2024-03-`day`.
    void At(int day, int hour, int minute) {
        const int64_t t = qxs::testing::KoreanTime(2024, 3, day, hour, minute);
        server.SetClock(t);
        fakes.clock->SetUtcOffsetSeconds(9 * 3600);
        fakes.clock->SetUnixSeconds(t);
    }
    void StartUp() {
        At(5, 9, 0);
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("InitialScene"));
        StepUntil([] { return engine::SceneManager::activeSceneName() == "03_PuzzleScene"; },
                  "the start-up chain");
        ASSERT_NE(SuperCanvas::superCanvas, nullptr);
    }
    bool Open(const std::string& popup) {
        auto open = qx::PopupWatch::open();
        return std::find(open.begin(), open.end(), popup) != open.end();
    }
    // Waits for one of the dialogs to open, then closes every mission dialog.
    std::string Outcome(std::initializer_list<const char*> dialogs) {
        std::string shown;
        StepUntil([&] {
            for (const char* d : dialogs)
                if (Open(d)) shown = d;
            return !shown.empty();
        }, "a mission dialog");
        for (const char* d : dialogs)
            if (auto* o = SuperCanvas::superCanvas->gameObject().FindChild(d)) o->SetActive(false);
        qx::PopupWatch::ResetForTest();
        return shown;
    }
    std::string Text(const char* path) {
        auto* t = SuperCanvas::superCanvas->gameObject().FindComponent<engine::Text>(path);
        return t ? t->text() : "";
    }
    qx::UserInfo& user() { return *qx::UserInfo::userInfo; }
};

TEST_F(MissionsTest, FreeRankTicketsComeOncePerHalfDayAndNotPastSix) {
    StartUp();
    struct Claim {
        int day, hour, minute, ticketsBefore;
        const char* dialog;
        int ticketsAfter;
    } claims[] = {
        {5, 11, 59, 0, "Popup_missionComplete", 2},
        {5, 11, 59, 2, "Popup_failGetRankTicket", 2},  // the same half day
        {5, 12, 0, 2, "Popup_missionComplete", 4},
        {6, 9, 0, 6, "Popup_failGetRankTicket", 6},  // six held: not recorded
        {6, 9, 1, 5, "Popup_missionComplete", 7},
    };
    for (const Claim& c : claims) {
        SCOPED_TRACE(std::to_string(c.day) + " " + std::to_string(c.hour) + ":" +
                     std::to_string(c.minute));
        At(c.day, c.hour, c.minute);
        user().rankTicketNum = c.ticketsBefore;
        qx::EventHandler::Get().onMission_getRankTicket.Raise();
        EXPECT_EQ(Outcome({"Popup_missionComplete", "Popup_failGetRankTicket"}), c.dialog);
        EXPECT_EQ(user().rankTicketNum, c.ticketsAfter);
    }
}

TEST_F(MissionsTest, APageResultPaysOnceAndRefusalsOrShortMessagesPayNothing) {
    StartUp();
    auto& page = platform::Services::hostPage();
    qx::EventHandler::Get().showMission.Raise(0);
    Outcome({"Popup_mission_store"});
    const int coins = user().coinNum;

    page.Deliver("OnReceive_missionResult", "browsingMission,구경 완료,고마워요!,200");
    EXPECT_EQ(Outcome({"Popup_missionComplete", "Popup_missionFail"}), "Popup_missionComplete");
    EXPECT_EQ(Text("Popup_missionComplete/Background/top/Text_title"), "구경 완료");
    const int reward = user().coinNum - coins;
    EXPECT_GT(reward, 0);

    // The same success again, on the same day: nothing more.
    page.Deliver("OnReceive_missionResult", "browsingMission,구경 완료,고마워요!,200");
    EXPECT_EQ(Outcome({"Popup_missionComplete", "Popup_missionFail"}), "Popup_missionFail");
    EXPECT_EQ(user().coinNum, coins + reward);

    // A refused share shows the page's words under the failure heading.
    page.Deliver("OnReceive_missionResult",
                 "kakaoTalkShare,중복 공유 불가,친구마다 1번씩만 공유가 가능해요!,202");
    EXPECT_EQ(Outcome({"Popup_missionComplete", "Popup_missionFail"}), "Popup_missionFail");
    EXPECT_EQ(Text("Popup_missionFail/Background/top/Text_heading"),
              qx::Popup_MissionFail::kHeading);
    EXPECT_EQ(Text("Popup_missionFail/Background/Text_title"), "중복 공유 불가");

    // Too few fields: refused before anything runs.
    page.Deliver("OnReceive_missionResult", "browsingMission,200");
    runtime.StepFrames(30);
    EXPECT_TRUE(qx::PopupWatch::open().empty());
    EXPECT_EQ(user().coinNum, coins + reward);

    // The next day the mission pays again.
    At(6, 9, 0);
    page.Deliver("OnReceive_missionResult", "browsingMission,구경 완료,고마워요!,200");
    EXPECT_EQ(Outcome({"Popup_missionComplete", "Popup_missionFail"}), "Popup_missionComplete");
    EXPECT_EQ(user().coinNum, coins + 2 * reward);
}

// The share offer as a home screen carries it: a host with its guards and the popup.
const char* kHome = R"({"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "HomePopupHost"}],
 "children": [
  {"name": "TouchGuard_1", "rect": {"anchors": "stretch"}, "components": [{"type": "Image"}, {"type": "Button"}]},
  {"name": "TouchGuard_2", "rect": {"anchors": "stretch"}, "components": [{"type": "Image"}, {"type": "Button"}]}]})";

TEST_F(MissionsTest, SharingPaysTheCouponOnceADay) {
    StartUp();
    engine::ComponentRegistry::Register<qx::HomePopupHost>("HomePopupHost");
    engine::GameObject* home = engine::SceneLoader::InstantiateJson(nlohmann::json::parse(kHome), nullptr);
    engine::GameObject* popup = engine::SceneLoader::Instantiate(qx::Popup_Share::kTemplate, home);
    auto* share = popup->GetComponent<qx::Popup_Share>();
    share->InitPopup(30, 1);
    // The player's coupons as the server lists them (fetched again after each issue).
    auto coupons = [] { return qx::UserCoupon::uc ? qx::UserCoupon::uc->userCoupon.size() : 0u; };
    const auto before = coupons();
    struct Share {
        int day;
        size_t newCoupons;
        const char* todayAfter;
    } shares[] = {{5, 1, qx::Popup_Share::kTaken}, {5, 0, qx::Popup_Share::kTaken}, {6, 1, qx::Popup_Share::kTaken}};
    size_t expected = before;
    for (const Share& s : shares) {
        SCOPED_TRACE(s.day);
        At(s.day, 10, 0);
        share->OpenPopup();
        fakes.browser->shared.clear();
        share->Share();
        ASSERT_EQ(fakes.browser->shared.size(), 1u);
        StepUntil([&] { return !share->isShown(); }, "the share offer to close");
        expected += s.newCoupons;
        EXPECT_EQ(coupons(), expected);
    }
}

}  // namespace
