// The lobby, its daily reward and its received-items pages in the real lobby
// scene with a record behind them, and the mail box's texts and sums.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "UserTestFixture.h"
#include "core/GameObject.h"
#include "data/MailInfo.h"
#include "data/RewardInfo.h"
#include "core/Runtime.h"
#include "frame/Engine.h"
#include "layout/Resources.h"
#include "layout/SceneLoader.h"
#include "main/GameComponents.h"
#include "meta/daily/DailyRewardRules.h"
#include "meta/lobby/LobbyRules.h"
#include "meta/mail/MailRules.h"
#include "meta/mail/Popup_Receive.h"
#include "popup/PopupWatch.h"
#include "popup/SuperCanvas.h"
#include "render/Screen.h"
#include "render/null/NullRenderer.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Selectable.h"
#include "ui/Text.h"

namespace qx::testing {
namespace {

// Checks run at two levels. The plain rule tests call static functions with hand-made values,
// while the LobbySceneTest cases build the scene from its JSON file and read the results off the
// object tree. A scene test first changes the user record or the static managers filled by the
// fixture's constructor, then calls LoadLobby, then presses buttons or raises events and steps
// frames before it looks. Time moves in fixed steps of a sixtieth of a second, so a frame count
// stands for a known duration. The managers are process-wide statics, which is why the fixture's
// destructor resets them.
constexpr float kFrame = 1.0f / 60;

// The expiry is relative to the moment of the call, so a negative expiresInSeconds gives a mail
// that has already expired.
std::shared_ptr<MailInfo> Mail(int itemId, int itemNum, bool received, int expiresInSeconds) {
    auto mail = std::make_shared<MailInfo>();
    mail->itemId = itemId;
    mail->itemNum = itemNum;
    mail->receive = received;
    mail->expireTime = DateTime::Now().AddSeconds(expiresInSeconds);
    return mail;
}

// The day, hour and minute parts are separated by single spaces that stay when a part is empty,
// and the seconds bring a leading space of their own. For 86430 seconds that is "1일", two
// separators, " 30초" and the two-space ending, hence three spaces before the seconds. For exactly
// 3 days the seconds part vanishes too, which leaves four spaces before "남음". Trimming or joining
// the parts differently breaks these exact comparisons.
TEST(MailRulesTest, TheTimeLeftKeepsTheSpacesOfItsEmptyParts) {
    struct Case {
        long long seconds;
        const char* text;
    } cases[] = {
        {86400 + 30, "1일   30초  남음"},            // seconds show only when the minutes part is 0
        {2 * 3600 + 5 * 60 + 10, " 2시간 5분  남음"},  // so here they do not
        {45, "   45초  남음"},
        {3 * 86400, "3일    남음"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(MailRules::TimeRemainText(TimeSpan(c.seconds)), c.text);
    }
}

class MailSumTest : public UserTest {};

// The three open mails of item 4 add up to 100 + 200 + 300 = 600. Items 503 and 5 must be absent
// from the map, not present with a total of 0, because the whole map is compared.
TEST_F(MailSumTest, ReceiveAllSumsTheOpenMailsPerItemAndSkipsReceivedAndExpiredOnes) {
    const std::vector<std::shared_ptr<MailInfo>> mails = {
        Mail(4, 100, false, 3600), Mail(4, 200, false, 3600), Mail(4, 300, false, 3600),
        Mail(503, 1, true, 3600),   // received already
        Mail(5, 3, false, -1),      // expired a second ago
        Mail(1, 1, false, 60)};
    EXPECT_EQ(MailRules::ReceivableTotals(mails), (std::map<int, int>{{4, 600}, {1, 1}}));
}

// 6999 and 7000 pin the boundary: the coupon hint starts exactly at item id 7000. The duplicate
// text shows coins, not pieces, so an amount of 2 reads as 20.
TEST(MailRulesTest, CouponsAndDuplicatesReadAsThePopupShowsThem) {
    EXPECT_EQ(MailRules::AmountText(4, 600), "x600");
    EXPECT_EQ(MailRules::AmountText(6999, 1), "x1");
    EXPECT_EQ(MailRules::AmountText(7000, 1), "x1\n쿠폰함을 확인하세요!");
    EXPECT_EQ(MailRules::DuplicationText(2), "중복된 아이템은\n코인 </color><#FF0000>20</color>개로 교환되었습니다");
}

TEST(LobbyRulesTest, TheCompactColumnStartsAboveSixTenths) {
    EXPECT_TRUE(LobbyRules::IsWideScreen(700, 1000));
    EXPECT_FALSE(LobbyRules::IsWideScreen(600, 1000));
    EXPECT_FALSE(LobbyRules::IsWideScreen(1080, 1920));
}

class LobbyTimeTest : public UserTest {};

TEST_F(LobbyTimeTest, TheCountdownTakesTheServerTimeOrElseTheDevice) {
    const DateTime device = DateTime::Now();
    // A null answer stands for no reply, and then the device time is used unchanged. An answer
    // that is there but cannot be parsed takes the other path below and never falls back to the
    // device time.
    EXPECT_EQ(LobbyRules::ServerTimeOr(nullptr, device), device);
    const std::string answer = R"({"resultData": "2024-03-06T10:00:00"})";
    EXPECT_EQ(LobbyRules::ServerTimeOr(&answer, device),
              *DataProcesser::TryParseTime("2024-03-06T10:00:00"));
    // An answer that is no time counts as long ago.
    const std::string garbage = R"({"resultData": "soon"})";
    EXPECT_EQ(LobbyRules::ServerTimeOr(&garbage, device), DateTime::MinValue());
    const DateTime now = *DataProcesser::TryParseTime("2024-03-05T14:00:00");
    // From 5 March 14:00 to 8 March 16:30 is 3 days, 2 hours and 30 minutes; the minutes are
    // dropped. An end in the past and an end that cannot be parsed both read as "Now!".
    EXPECT_EQ(LobbyRules::AdventureTimeRemainText("2024-03-08T16:30:00", now), "남은 시간 : 3일 2시간");
    EXPECT_EQ(LobbyRules::AdventureTimeRemainText("2024-03-01T00:00:00", now), "남은 시간 : Now!");
    EXPECT_EQ(LobbyRules::AdventureTimeRemainText("not a date", now), "남은 시간 : Now!");
}

// accumDate counts the days already taken, so cells 0 to accumDate - 1 are marked and cell
// accumDate is the one on offer. With 3 taken and today's waiting, cells 0, 1 and 2 are marked and
// cell 3 is today. Once today's is received, the count already includes it and no cell is on
// offer. At 7 the next index lies past the last cell, so nothing waits even though the received
// flag is false.
TEST(DailyRewardRulesTest, TheDaysTakenAreMarkedAndTheNextOneIsToday) {
    struct Case {
        const char* name;
        int accumDate;
        bool received;
        const char* marks;  // one per cell: x marked, . not
        int today;          // -1: none
        bool badge;
    } cases[] = {
        {"three taken, today's waiting", 3, false, "xxx....", 3, true},
        {"three taken, today's one of them", 3, true, "xxx....", -1, false},
        {"a finished run", 7, false, "xxxxxxx", -1, false},
        {"a new run", 0, false, ".......", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string marks;
        int today = -1;
        for (int idx = 0; idx < 7; ++idx) {
            // The last argument is the mark's present state. Passing true makes the "a new run"
            // case meaningful: its marks must be actively cleared, since a rule that merely kept
            // the state would give seven x.
            marks += DailyRewardRules::IsMarkShown(idx, c.accumDate, c.received, true) ? 'x' : '.';
            if (DailyRewardRules::IsTodayCell(idx, c.accumDate, c.received)) today = idx;
        }
        EXPECT_EQ(marks, c.marks);
        EXPECT_EQ(today, c.today);
        EXPECT_EQ(DailyRewardRules::IsRewardWaiting(c.accumDate, c.received), c.badge);
    }
    // Nothing counted yet but today's taken: the marks stay as the scene has them.
    EXPECT_TRUE(DailyRewardRules::IsMarkShown(2, 0, true, true));
    // The pair with the line above shows that the result follows the last argument when the count
    // is 0 and today's reward is received.
    EXPECT_FALSE(DailyRewardRules::IsMarkShown(2, 0, true, false));
}

// The committed lobby scene, with one QX place current and a week of rewards.
class LobbySceneTest : public UserTest {
  protected:
    // Everything here is in place before a test body runs, but the scene is not built yet, so a
    // test can still adjust the record, the place or the rewards before LoadLobby.
    LobbySceneTest() {
        engine::Screen::SetSize(1080, 1920);
        engine::Engine::Ensure().SetBackend(&null_);
        engine::Resources::SetRoot(QX_ASSETS_DIR "/resources");
        RegisterGameComponents();
        PopupWatch::ResetForTest();
        auto places = std::make_shared<PlaceInfoManager>();
        place = std::make_shared<PlaceInfo>();
        place->type = GameConstant::TYPE_PLACE_QX;
        place->name = "딸기 농장";
        place->placeNo = 101;
        // The key must match the number in the schedule's placeList below. currPlaceNum counts
        // from 1, so the value 1 selects the first entry, place 101.
        places->totalPlaceInfo.Add(101, place);
        PlaceInfoManager::pm = places;
        auto schedule = std::make_shared<ScheduleInfo>();
        schedule->scheduleNo = 1;
        schedule->placeList = {101};
        schedule->endDate = "2024-03-10T00:00:00";
        ScheduleInfo::si = schedule;
        user().currPlaceNum = 1;
        auto rewards = std::make_shared<DailyRewardInfoManager>();
        // Odd days give item 4 and even days item 503, with day * 100 pieces. Day 4 is therefore
        // 400 of item 503, which the popup test reads back as "x400".
        for (int day = 1; day <= 7; ++day) rewards->Add({day, day % 2 ? 4 : 503, day * 100});
        DailyRewardInfoManager::drm = rewards;
        MailInfoManager::mim = std::make_shared<MailInfoManager>();
        EventHandler::Get().onNetworkError.Subscribe(
            [this](const std::string&, int, std::function<void()>) { ++networkErrors; });
        EventHandler::Get().onGuide_ticket.Subscribe([this](int) { ++coinGuides; });
    }
    // The backend is detached first because the engine holds a plain pointer to null_, a member
    // that dies right after this body. The scene is cleared while the runtime and the managers
    // still exist, and then the statics are reset so that no state reaches the next test.
    ~LobbySceneTest() override {
        engine::Engine::Ensure().SetBackend(nullptr);
        runtime.scene().Clear();
        SuperCanvas::ResetForTest();
        PopupWatch::ResetForTest();
        engine::Resources::ResetForTest();
        DailyRewardInfoManager::drm.reset();
        MailInfoManager::mim.reset();
        PlaceInfoManager::pm.reset();
        ScheduleInfo::si.reset();
    }

    // Call it after the test has set up its data. A missing scene file leaves the text empty, and
    // the JSON parser throws on that, which fails the test. The two frames let the new components
    // start before anything is read.
    void LoadLobby() {
        std::ifstream file(QX_ASSETS_DIR "/scenes/01_LobbyScene.json");
        std::stringstream text;
        text << file.rdbuf();
        // An ASSERT in a helper returns from the helper alone; the calling test goes on after a
        // failure here.
        ASSERT_GT(engine::SceneLoader::BuildScene(nlohmann::json::parse(text.str())), 0);
        Run(2);
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) runtime.Step(kFrame);
    }
    engine::GameObject* Find(const std::string& path) {
        // Paths are relative to Lobby_QX under the scene's third root, so the order of the roots
        // in the scene file matters to every lookup.
        return runtime.scene().GetRoot(2)->Find("Lobby_QX/" + path);
    }
    // True needs the object and its parents to be active. A path that does not exist also gives
    // false, so a false result does not tell a hidden object from a missing one.
    bool Shown(const std::string& path) {
        engine::GameObject* o = Find(path);
        return o && o->activeInHierarchy();
    }
    engine::Button* ButtonAt(const std::string& path) {
        engine::GameObject* o = Find(path);
        return o ? o->GetComponent<engine::Button>() : nullptr;
    }
    std::string TextAt(const std::string& path) {
        engine::GameObject* o = Find(path);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    // Gives one character per day, Day_1 first. The name "button" is special: it reads whether the
    // cell's own button can be pressed, while another name reads the active flag of that child.
    std::string Cells(const char* child) {
        std::string out;
        for (int day = 1; day <= 7; ++day) {
            const std::string cell = "Popup_dailyReward/Box/Grid/Day_" + std::to_string(day);
            // activeSelf is used because the tests read the cells while the popup is closed;
            // activeInHierarchy would then be false for every cell.
            const bool on = std::string(child) == "button" ? ButtonAt(cell)->interactable
                                                            : Find(cell + "/" + child)->activeSelf();
            out += on ? 'x' : '.';
        }
        return out;
    }

    // Shared with PlaceInfoManager, so a change made through this pointer before LoadLobby is what
    // the place card sees.
    std::shared_ptr<PlaceInfo> place;
    engine::Runtime runtime;
    engine::NullRenderer null_;
    int networkErrors = 0;
    int coinGuides = 0;
};

TEST_F(LobbySceneTest, TheDailyRewardMarksTheDaysTakenAndOffersTheNextWithAPulse) {
    user().accumDate = 3;
    user().receivedDailyReward = false;
    LoadLobby();
    EXPECT_EQ(Cells("img_check"), "xxx....");
    EXPECT_EQ(Cells("button"), "...x...");
    EXPECT_EQ(TextAt("Popup_dailyReward/Box/Grid/Day_4/txt_amount"), "x400");
    EXPECT_EQ(TextAt("Popup_dailyReward/Box/Grid/Day_4/img_background2/txt_day"), "DAY 4");
    EXPECT_TRUE(ButtonAt("Popup_dailyReward/Box/Btn_receive")->interactable);
    EXPECT_TRUE(Shown("BtnLayout/Btn_dailyReward/NewContent"));
    EXPECT_FALSE(Shown("BtnLayout/Btn_mail/NewContent"));  // no mail
    EXPECT_TRUE(Shown("BtnLayout/Btn_mall/NewContent"));

    // The receive button pulses; the badge too.
    Run(15);
    // Fifteen frames are a quarter of a second. The popup has not been opened yet, so the pulse
    // runs whether or not it is on screen.
    EXPECT_GT(Find("Popup_dailyReward/Box/Btn_receive")->transform().localScale.x, 1.01f);
    EXPECT_GT(Find("BtnLayout/Btn_dailyReward/NewContent")->transform().localScale.x, 1.01f);

    ButtonAt("BtnLayout/Btn_dailyReward")->Press();
    EXPECT_FALSE(Shown("Popup_dailyReward"));  // it opens a frame later
    Run(2);
    EXPECT_TRUE(Shown("Popup_dailyReward"));
    EXPECT_TRUE(Shown("TouchGuard_1"));
    EXPECT_EQ(networkErrors, 0);
    EXPECT_EQ(TextAt("PlaceCard/Text_title"), "딸기 농장");
}

TEST_F(LobbySceneTest, ThePlaceCardDrawsTheCurrentPlacesPictureWithTheClearedBlocksInColour) {
    // Each group is a decimal RGB colour and its cells: 16711680 is 0xFF0000 and 65280 is
    // 0x00FF00. Orders run through the groups in turn, so blocks 1 to 3 are red and block 4 is
    // green.
    place->s_works = "16711680:0,1,2/65280:12";  // three red blocks over a green one, orders 1..4
    place->puzzles = {101, 102, 103, 104};
    // The level is the next puzzle to play, counted from 1, so 3 means two cleared. Block_3 is red
    // as well but still ahead, so it must be faded, and the progress reads "2 / 4".
    user().placePuzzleLevel = 3;  // puzzles 1 and 2 cleared
    LoadLobby();
    engine::GameObject* picture = Find("PlaceCard/Frame/Image_place");
    ASSERT_EQ(picture->childCount(), 4u);
    EXPECT_FLOAT_EQ(picture->GetComponent<engine::Image>()->color.a, 0);  // no question mark over it
    const engine::Color red{1, 0, 0, 1};
    for (const char* cleared : {"Block_1", "Block_2"})
        EXPECT_EQ(picture->FindChild(cleared)->GetComponent<engine::Image>()->color, red) << cleared;
    for (const char* ahead : {"Block_3", "Block_4"})
        EXPECT_LT(picture->FindChild(ahead)->GetComponent<engine::Image>()->color.a, 1) << ahead;
    EXPECT_TRUE(Shown("PlaceCard/Progress"));
    EXPECT_EQ(TextAt("PlaceCard/Progress/Text_progress"), "2 / 4");
}

TEST_F(LobbySceneTest, WithoutAPictureOrAPlaceTheCardKeepsItsQuestionMark) {
    const auto question = engine::Resources::LoadSprite("01_Lobby/PlacePending");
    // Without this check, a sprite that failed to load could equal an equally empty one on the
    // card, and the comparison below would prove nothing.
    ASSERT_TRUE(question);
    // The known place has to come first, because the second pass empties the schedule's placeList
    // and nothing refills it within the test.
    for (bool placeKnown : {true, false}) {
        SCOPED_TRACE(placeKnown);
        // The old tree has to go before the next build, so that the root index used by Find leads
        // into the new scene.
        runtime.scene().Clear();
        if (!placeKnown) ScheduleInfo::si->placeList.clear();
        LoadLobby();
        auto* picture = Find("PlaceCard/Frame/Image_place")->GetComponent<engine::Image>();
        EXPECT_EQ(picture->gameObject().childCount(), 0u);
        EXPECT_EQ(picture->sprite, question);
        EXPECT_FLOAT_EQ(picture->color.a, 1);
        EXPECT_EQ(TextAt("PlaceCard/Text_title"), placeKnown ? "딸기 농장" : "다음 여행지를 준비하고 있어요");
        EXPECT_FALSE(Shown("PlaceCard/Progress"));  // no puzzles to count
    }
}

TEST_F(LobbySceneTest, AFinishedRunOffersNothingAndAMissingDayKeepsThePopupShut) {
    user().accumDate = 7;
    user().receivedDailyReward = false;
    // The record has all seven days taken, yet the popup still needs the full week of rewards to
    // open. With day 5 gone, the press reports a network error instead.
    DailyRewardInfoManager::drm->missions.erase(5);
    LoadLobby();
    EXPECT_FALSE(Shown("BtnLayout/Btn_dailyReward/NewContent"));
    EXPECT_EQ(Cells("button"), ".......");
    EXPECT_FALSE(ButtonAt("Popup_dailyReward/Box/Btn_receive")->interactable);
    ButtonAt("BtnLayout/Btn_dailyReward")->Press();
    Run(2);
    EXPECT_FALSE(Shown("Popup_dailyReward"));
    EXPECT_EQ(networkErrors, 1);
}

TEST_F(LobbySceneTest, TheMailBoxHidesExpiredMailAndShowsReceivedMailAsTaken) {
    // The pointer is kept because the mail box holds the same object: setting receive on it later
    // changes the mail the reopened popup reads.
    auto open = Mail(4, 300, false, 86400 + 30);
    open->title = "주간 랭킹 보상";
    MailInfoManager::mim->mails = {Mail(1, 1, false, -5), Mail(503, 1, true, 3600), open};
    LoadLobby();
    EXPECT_TRUE(Shown("BtnLayout/Btn_mail/NewContent"));
    ButtonAt("BtnLayout/Btn_mail")->Press();
    Run(1);
    ASSERT_TRUE(Shown("Popup_mail"));
    engine::GameObject* rows = Find("Popup_mail/Box/Mails/Viewport/Content");
    // An expired mail still gets a row, which is merely inactive, so row indexes match the
    // positions in the mail list.
    ASSERT_EQ(rows->childCount(), 3u);
    EXPECT_FALSE(rows->GetChild(0)->activeSelf());  // expired
    engine::GameObject* taken = rows->GetChild(1);
    EXPECT_TRUE(taken->Find("Shadow")->activeSelf());
    EXPECT_FALSE(taken->FindComponent<engine::Button>("Btn_receiveMail")->interactable);
    EXPECT_EQ(taken->FindComponent<engine::Text>("Btn_receiveMail/Text")->text(), "받음");
    engine::GameObject* waiting = rows->GetChild(2);
    EXPECT_FALSE(waiting->Find("Shadow")->activeSelf());
    EXPECT_EQ(waiting->FindComponent<engine::Text>("Text_itemNum")->text(), "x300");
    EXPECT_EQ(waiting->FindComponent<engine::Text>("Text_expireTime")->text(), "1일   30초  남음");
    EXPECT_TRUE(Shown("Popup_mail/Box/Btn_receiveAll"));

    // Opening again rebuilds the rows; with nothing left to take, no receive-all.
    open->receive = true;
    ButtonAt("Popup_mail/Box/Btn_exit")->Press();
    ButtonAt("BtnLayout/Btn_mail")->Press();
    Run(1);
    // Three rows and not six: the earlier ones are gone after the reopening. The Content object
    // itself survives, so the rows pointer is still good.
    EXPECT_EQ(rows->childCount(), 3u);
    EXPECT_FALSE(Shown("Popup_mail/Box/Btn_receiveAll"));
}

TEST_F(LobbySceneTest, AWideScreenGetsTheCompactModeColumn) {
    struct Case {
        // 1400/2000 is 0.7 and takes the compact column; 1200/2000 is exactly 0.6 and does not.
        int width, height;
        bool compact;
    } cases[] = {{1400, 2000, true}, {1200, 2000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        runtime.scene().Clear();
        // The size must be set before the load, since the column is laid out for the screen found
        // then. The fixture's constructor puts 1080 by 1920 back for the next test.
        engine::Screen::SetSize(c.width, c.height);
        LoadLobby();
        auto rectOf = [this](const char* name) { return Find(name)->GetComponent<engine::RectTransform>(); };
        const float normalY = rectOf("Btn_normalMode")->anchoredPosition().y;
        const float rankY = rectOf("Btn_rankingMode")->anchoredPosition().y;
        const float storeY = rectOf("Btn_store")->anchoredPosition().y;
        if (c.compact) {
            // Compact buttons shrink to three quarters, 190 to 142.5 and 160 to 120, and their
            // positions are 150 apart.
            EXPECT_FLOAT_EQ(rectOf("Btn_normalMode")->sizeDelta().y, 190 * 0.75f);
            EXPECT_FLOAT_EQ(rectOf("Btn_store")->sizeDelta().y, 160 * 0.75f);
            EXPECT_FLOAT_EQ(normalY - rankY, 150);
            EXPECT_FLOAT_EQ(rankY - storeY, 150);
            EXPECT_FLOAT_EQ(Find("Btn_rankingMode/Text_btn")->GetComponent<engine::Text>()->fontSize, 52);
        } else {
            EXPECT_FLOAT_EQ(rectOf("Btn_normalMode")->sizeDelta().y, 190);
            EXPECT_GT(normalY - rankY, 150);
        }
    }
}

TEST_F(LobbySceneTest, ReceivedItemsShowPageByPageAndOkClosesOnceAllWereSeen) {
    LoadLobby();
    // The event carries item id to amount, one page for each entry. Seen pages are tracked apart
    // from the current index: the walk goes 0, 2, 0, 1, and the OK button turns into "닫기" only on
    // reaching page 1, the last one not yet seen.
    EventHandler::Get().onReceiveMail.Raise({{4, 600}, {503, 1}, {8001, 1}});
    Run(1);
    ASSERT_TRUE(Shown("Popup_receive"));
    auto* popup = Find("Popup_receive")->GetComponent<Popup_Receive>();
    EXPECT_EQ(popup->itemCount(), 3);
    EXPECT_TRUE(Shown("Popup_receive/Background/Btn_left"));
    EXPECT_TRUE(Shown("Popup_receive/Background/Progress"));
    EXPECT_EQ(TextAt("Popup_receive/Background/Btn_ok/Text"), "다음 보상 확인");
    EXPECT_TRUE(Shown("Popup_receive/Background/Text_howToClose"));

    ButtonAt("Popup_receive/Background/Btn_left")->Press();  // wraps to the last page
    EXPECT_EQ(popup->currIdx(), 2);
    ButtonAt("Popup_receive/Background/Btn_ok")->Press();  // not all seen: next page (wraps to 0)
    EXPECT_EQ(popup->currIdx(), 0);
    EXPECT_TRUE(Shown("Popup_receive"));
    ButtonAt("Popup_receive/Background/Btn_ok")->Press();
    EXPECT_EQ(popup->currIdx(), 1);
    EXPECT_EQ(TextAt("Popup_receive/Background/Btn_ok/Text"), "닫기");
    EXPECT_FALSE(Shown("Popup_receive/Background/Text_howToClose"));
    ButtonAt("Popup_receive/Background/Btn_ok")->Press();
    EXPECT_FALSE(Shown("Popup_receive"));
    EXPECT_EQ(coinGuides, 1);  // coins were among them
}

TEST_F(LobbySceneTest, ASingleItemHasNoArrowsAndItsDuplicateTurnsIntoCoinText) {
    LoadLobby();
    EventHandler::Get().onReceiveMail.Raise({{12, 1}});
    Run(1);
    EXPECT_FALSE(Shown("Popup_receive/Background/Btn_left"));
    EXPECT_FALSE(Shown("Popup_receive/Background/Btn_right"));
    EXPECT_FALSE(Shown("Popup_receive/Background/Progress"));
    engine::GameObject* page = Find("Popup_receive/Background/Box")->GetChild(0);
    auto* amount = page->FindComponent<engine::Text>("Text_amount");
    EXPECT_EQ(amount->text(), "x1");
    // Taken before the duplicate event, because the expected size is 0.6 of the original one.
    const float size = amount->fontSize;
    // The event names an item id, and only the page showing that item may change.
    EventHandler::Get().onItemDuplication.Raise(11, 1);  // another item: no change
    EXPECT_EQ(amount->text(), "x1");
    EventHandler::Get().onItemDuplication.Raise(12, 1);
    EXPECT_EQ(amount->text(), MailRules::DuplicationText(1));
    EXPECT_FLOAT_EQ(amount->fontSize, size * 0.6f);
    ButtonAt("Popup_receive/Background/Btn_ok")->Press();  // the one page was seen
    EXPECT_FALSE(Shown("Popup_receive"));
    EXPECT_EQ(coinGuides, 0);
}

}  // namespace
}  // namespace qx::testing
