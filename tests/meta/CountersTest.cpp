// The counters of the top strips and the heart purchase, on a stepped clock
// with a real record behind them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "UserTestFixture.h"
#include "core/GameObject.h"
#include "core/Runtime.h"
#include "frame/Engine.h"
#include "layout/Resources.h"
#include "layout/SceneLoader.h"
#include "main/GameComponents.h"
#include "meta/hud/CountingCounter.h"
#include "meta/hud/HeartTimer.h"
#include "meta/hud/Popup_BuyHeart.h"
#include "popup/PopupWatch.h"
#include "popup/SuperCanvas.h"
#include "render/Screen.h"
#include "render/null/NullRenderer.h"
#include "ui/Text.h"

namespace qx::testing {
namespace {

// Builds a small canvas on a null renderer, steps it in fixed frames and compares the texts on it
// with the user record. Changes enter through UserInfoHandler or a raised event, and the counters
// and the popup are expected to follow. CountersTest holds the runtime and the strip, and
// BuyHeartTest adds a catalogue and the common canvas with the purchase popup. The fixtures set
// static engine and game state, which the destructor puts back for the next test.
constexpr float kFrame = 1.0f / 60;

// The tests find the counters and their texts by these names, as in
// "HUD_ticketNum/Text_ticketNum", so a rename here has to be made in those paths too.
const char* kStrip = R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
  {"name": "HUD_ticketNum", "components": [{"type": "HUD_TicketNum"}], "children": [
    {"name": "Image_ticket", "components": [{"type": "Image"}]},
    {"name": "Text_ticketNum", "components": [{"type": "Text"}]}]},
  {"name": "HUD_keyNum", "components": [{"type": "HUD_keyNum"}], "children": [
    {"name": "Image_key", "components": [{"type": "Image"}]},
    {"name": "Text_keyNum", "components": [{"type": "Text"}]}]}]})";

class CountersTest : public UserTest {
  protected:
    // The component types must be registered before the strip is built, because the JSON refers to
    // them by name. The single step gives the new objects a frame before a test looks at them.
    CountersTest() {
        engine::Screen::SetSize(1080, 1920);
        engine::Engine::Ensure().SetBackend(&null_);
        engine::Resources::SetRoot(QX_ASSETS_DIR "/resources");
        RegisterGameComponents();
        PopupWatch::ResetForTest();
        strip = engine::SceneLoader::InstantiateJson(nlohmann::json::parse(kStrip), nullptr);
        runtime.Step(kFrame);
    }
    // This body runs before the members are destroyed, so the engine lets go of null_ and the
    // scene is cleared while both still exist. The catalogue is dropped here for BuyHeartTest as
    // well.
    ~CountersTest() override {
        engine::Engine::Ensure().SetBackend(nullptr);
        runtime.scene().Clear();
        SuperCanvas::ResetForTest();
        PopupWatch::ResetForTest();
        engine::Resources::ResetForTest();
        ItemInfoManager::iim.reset();
    }

    std::string Shown(const char* path) {
        return strip->FindComponent<engine::Text>(path)->text();
    }
    // Rounds up to whole frames, and the error of the summed float can add one more. 0.25 seconds
    // is 15 or 16 frames, so the tests leave room around the times they check.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) runtime.Step(kFrame);
    }

    engine::Runtime runtime;
    engine::NullRenderer null_;
    engine::GameObject* strip = nullptr;
};

// The count must be under way at a quarter second and finished by 0.65 seconds. For 1497 plus 3
// the record holds 1500, which the strip shows as "1.50K".
TEST_F(CountersTest, AChangeCountsOneByOneOverHalfASecondAndEndsOnTheRecord) {
    struct Case {
        const char* name;
        int before, change;
        const char* end;
    } cases[] = {
        {"from nothing to 250", 0, 250, "250"},
        {"down by three", 12, -3, "9"},
        {"the short form from a thousand up", 1497, 3, "1.50K"},
        {"a change of nothing shows the value at once", 999, 0, "999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        user().coinNum = c.before;
        // The line above writes straight into the record and so bypasses the handler; the counter
        // has to be given its starting value separately.
        strip->FindChild("HUD_ticketNum")->GetComponent<HUD_TicketNum>()->SetTicketNum(c.before);
        UserInfoHandler::ChangeCoin(c.change);
        auto* counter = strip->FindChild("HUD_ticketNum")->GetComponent<HUD_TicketNum>();
        // A change of 0 has no value strictly between start and end, so the halfway check would
        // fail for it.
        if (c.change != 0) {
            Run(0.25f);
            const int halfway = counter->shownValue() - c.before;
            EXPECT_GT(std::abs(halfway), 0);
            EXPECT_LT(std::abs(halfway), std::abs(c.change));
        }
        Run(0.4f);
        EXPECT_EQ(Shown("HUD_ticketNum/Text_ticketNum"), c.end);
    }
}

// The second key change arrives 0.1 seconds into the first count. 4 minus 1 must end on 3,
// whatever number was on show when the count was interrupted.
TEST_F(CountersTest, OverlappingChangesAndATotalForAChangeStillEndOnTheRecord) {
    UserInfoHandler::IncreaseKey(4);
    Run(0.1f);
    UserInfoHandler::IncreaseKey(-1);
    Run(0.6f);
    EXPECT_EQ(Shown("HUD_keyNum/Text_keyNum"), "3");
    // Setting the coins announces the new total as if it were a change.
    user().coinNum = 40;
    // With 40 coins in the record, adding the announced 60 to them would end on 100; the strip has
    // to read 60.
    UserInfoHandler::SetTicket(60);
    Run(0.6f);
    EXPECT_EQ(Shown("HUD_ticketNum/Text_ticketNum"), "60");
}

TEST_F(CountersTest, TheHeartTimerReadsFeverFullOrTheNextHeart) {
    user().heartNum = GameConstant::MAX_HEART;
    EXPECT_EQ(HeartTimerText(), "FULL");
    user().heartNum = 2;
    // The charge began 125 seconds less than a full charge time ago, so 125 seconds are left,
    // which reads 2:05.
    user().heartCountStartTime = TimeText(-(UserState::HEART_CHARGETIME - 125));
    EXPECT_EQ(HeartTimerText(), "2:05");
    // A heart is still charging at this point, so the text also shows that fever goes before the
    // heart countdown.
    UserInfoHandler::StartFever(1);
    EXPECT_EQ(HeartTimerText(), "30:00");
    EXPECT_EQ(MinutesSeconds(-5), "0:00");
}

class BuyHeartTest : public CountersTest {
  protected:
    // Both items cost 300 coins, so the purchase tests can use one price. Toasts and completed
    // purchases are collected from their events instead of being read off the screen.
    BuyHeartTest() {
        ItemInfoManager::iim = std::make_shared<ItemInfoManager>(*ItemInfoManager::FromJsonText(
            R"({"resultData":[{"qxItemNo":501,"qxItemType":6,"qxItemName":"하트 1개","qxItemAmount":300},
                             {"qxItemNo":601,"qxItemType":6,"qxItemName":"랭킹 도전권 1장","qxItemAmount":300}]})"));
        canvas = engine::SceneLoader::Instantiate("00_Common/SuperCanvas", nullptr);
        runtime.Step(kFrame);
        // The pointer stays null if the canvas holds no such popup or one of another class, which
        // the first test asserts against.
        popup = SuperCanvas::superCanvas->popup_buyHeart
                    ? dynamic_cast<Popup_BuyHeart*>(SuperCanvas::superCanvas->popup_buyHeart)
                    : nullptr;
        EventHandler::Get().onSet_simpleTextPop.Subscribe(
            [this](engine::GameObject*, const std::string& text) { toasts.push_back(text); });
        EventHandler::Get().onBuy_heart.Subscribe([this] { ++bought; });
    }
    std::string Text(const char* path) {
        return canvas->FindComponent<engine::Text>(std::string("Popup_buyHeart/Box/") + path)->text();
    }
    bool Open() { return canvas->FindChild("Popup_buyHeart")->activeSelf(); }

    engine::GameObject* canvas = nullptr;
    Popup_BuyHeart* popup = nullptr;
    std::vector<std::string> toasts;
    int bought = 0;
};

// The classic type offers item 601, a rank ticket, and type 1 offers item 501, a heart. Nothing
// closes the popup between the cases, so the second one also checks that an open popup changes its
// offer.
TEST_F(BuyHeartTest, ARefusedPlayOffersAHeartOrARankTicketForCoins) {
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Open());
    struct Case {
        int type, item;
        const char* title;
        const char* really;
    } cases[] = {
        {GameConstant::TYPENUM_CLASSIC, 601, Popup_BuyHeart::kTitleRank, Popup_BuyHeart::kReallyRank},
        {1, 501, Popup_BuyHeart::kTitleHeart, Popup_BuyHeart::kReallyHeart},
    };
    for (const Case& c : cases) {
        EventHandler::Get().onEntryTicketLack.Raise(c.type);
        EXPECT_TRUE(Open());
        EXPECT_EQ(popup->offeredItemId(), c.item);
        EXPECT_EQ(Text("top/Text_title"), c.title);
        EXPECT_EQ(Text("Text_really"), c.really);
        EXPECT_EQ(Text("State/Text_state"), "300");
    }
}

// 299 coins are one short of the price: nothing is spent or granted, the popup stays open and one
// toast explains why. At exactly 300 the coins fall to 0 and one heart is added.
TEST_F(BuyHeartTest, BuyingSpendsThePriceOnceOrSaysTheCoinsAreShort) {
    user().heartNum = 0;
    user().coinNum = 299;
    EventHandler::Get().onEntryTicketLack.Raise(1);
    popup->Buy();
    EXPECT_EQ(user().coinNum, 299);
    EXPECT_EQ(user().heartNum, 0);
    EXPECT_TRUE(Open());
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0], "<#E57B77>코인이 부족합니다!</color>");

    user().coinNum = 300;  // exactly the price
    // The refused attempt left the popup open with its offer, so no new event is needed.
    popup->Buy();
    EXPECT_EQ(user().coinNum, 0);
    EXPECT_EQ(user().heartNum, 1);
    EXPECT_EQ(bought, 1);
    EXPECT_FALSE(Open());
}

// With an empty catalogue there is no price, shown as "-". Buying must then do nothing, though
// 1000 coins would cover the usual 300.
TEST_F(BuyHeartTest, AnItemTheCatalogueDoesNotSellIsNeverGranted) {
    ItemInfoManager::iim = std::make_shared<ItemInfoManager>();
    user().coinNum = 1000;
    user().heartNum = 0;
    EventHandler::Get().onEntryTicketLack.Raise(1);
    popup->Buy();
    EXPECT_EQ(user().coinNum, 1000);
    EXPECT_EQ(user().heartNum, 0);
    EXPECT_EQ(Text("State/Text_state"), "-");
}

}  // namespace
}  // namespace qx::testing
