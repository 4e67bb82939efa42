// The in-game screen as a player meets it: the goal panels of every popup,
// the clear and the next level, the loss with its one continue, the pause
// popup and the back key. The stage levels come from a place of three
// puzzles, wired to the user record as in the client.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PuzzleScreenFixture.h"
#include "data/GameInfo.h"
#include "data/RankInfo.h"
#include "puzzle/screen/AdPageOffer.h"
#include "popup/PopupBase.h"
#include "puzzle/screen/GameUI.h"
#include "ui/Image.h"

namespace scene_test {
namespace {

using qx::EventHandler;
using qx::PuzzleLaunch;

// Nothing is loaded up front: each test calls LoadStage or Load itself, often once per table row,
// so that a row does not inherit the game of the one before.
class PuzzleScreenTest : public ::testing::Test, public PuzzleScreenFixture {};

// The panel paths under the screen, in panel order: bar, start, clear, fail.
const char* const kPanels[] = {"Goals", "Popup_puzzleStart/Box/Goals", "Popup_puzzleClear/Box/Goals",
                               "Popup_puzzleFail/Box/Layout/Goals"};

// All four displays must exist in each panel, and the level's type decides which one is switched
// on. Goal_99 belongs to none of the three types tried here, so it has to stay off.
TEST_F(PuzzleScreenTest, EveryGoalPanelShowsTheDisplayOfTheLevelsType) {
    const struct {
        int type;
        const char* goal;
        const char* shown;
    } cases[] = {{0, "3000", "Goal_0"}, {1, "0,0,4", "Goal_1"}, {2, "500,2,0,0,0", "Goal_2"}};
    for (const auto& c : cases) {
        LoadStage(1, c.type, "", c.goal);
        for (const char* panel : kPanels)
            for (const char* display : {"Goal_0", "Goal_1", "Goal_2", "Goal_99"}) {
                engine::GameObject* o = At(std::string(panel) + "/" + display);
                ASSERT_NE(o, nullptr) << panel << "/" << display;
                EXPECT_EQ(o->activeSelf(), std::string(display) == c.shown)
                    << "type " << c.type << " " << panel << "/" << display;
            }
    }
}

// The bar follows the game; the fail popup shows what was left.
TEST_F(PuzzleScreenTest, TheBarCountsTheGoalsAndTheFailPopupShowsWhatIsLeft) {
    // The goal text is read by type. For type 1, "0,0,4" asks for four of the third target, and
    // three finished effects leave 1. For type 2 the 2 stands at index 1, which GoalUp(1, 1)
    // raises by one, giving (1/2). For type 0 both places show the score reached, 120, and not the
    // 2880 still missing.
    const struct {
        int type;
        const char* goal;
        std::function<void(qx::GameScript&)> progress;
        const char* barText;
        const char* barExpected;
        const char* failText;
        const char* failExpected;
    } cases[] = {
        {0, "3000",
         [](qx::GameScript& g) {
             g.ScoreUp(120);  // as a clear scores it, with its score effect
             EventHandler::Get().onScoreUp.Raise(120, 1);
         },
         "Goal_0/Current/Text", "120",
         "Goal_0/Current/Text", "120"},
        {1, "0,0,4",
         [](qx::GameScript&) {
             for (int i = 0; i < 3; ++i) EventHandler::Get().onFinish_scoreEffect_1.Raise(3);
         },
         "Goal_1/Target_3/Text_count", "1", "Goal_1/Target_3/Text_count", "1"},
        {2, "500,2,0,0,0", [](qx::GameScript& g) { g.GoalUp(1, 1); }, "Goal_2/Text_1", "(1/2)",
         "Goal_2/Text_1", "(1/2)"},
    };
    for (const auto& c : cases) {
        LoadStage(1, c.type, "", c.goal);
        c.progress(*game);
        Seconds(2);  // the bar counts up to the new score
        EXPECT_NE(TextAt(std::string("Goals/") + c.barText).find(c.barExpected), std::string::npos)
            << "type " << c.type << ": " << TextAt(std::string("Goals/") + c.barText);
        EventHandler::Get().onGiveUpContinue.Raise();  // straight to the fail popup
        Steps(2);
        ASSERT_TRUE(Shown("Popup_puzzleFail")) << c.type;
        const std::string fail = TextAt(std::string(kPanels[3]) + "/" + c.failText);
        EXPECT_NE(fail.find(c.failExpected), std::string::npos) << "type " << c.type << ": " << fail;
    }
}

TEST_F(PuzzleScreenTest, AClearOpensTheClearPopupAndNextLevelLoadsTheNextPuzzle) {
    LoadStage(1, 0, "", "1");
    int clearOpened = 0;
    EventHandler::Get().onOpen_clearPopup.Subscribe([&] { ++clearOpened; });
    DropFirstPiece();
    // Stops on the frame that sets fin, which lets the next check see the popup still waiting. The
    // limit of 180 frames, three seconds at 60 a second, keeps the test from looping forever when
    // the clear does not come.
    for (int frame = 0; frame < 180 && !game->fin; ++frame) Steps(1);  // the score counts up first
    ASSERT_TRUE(game->fin);
    EXPECT_FALSE(Shown("Popup_puzzleClear")) << "the clear popup waits for its delay";
    Seconds(0.3f);
    EXPECT_TRUE(Shown("Popup_puzzleClear"));
    EXPECT_TRUE(Shown("Popup_puzzleClear/ClearEffect_s"));
    EXPECT_TRUE(Shown("TouchGuard_2"));
    EXPECT_EQ(clearOpened, 1);
    EXPECT_FALSE(ButtonAt("Popup_puzzleClear/Box/Layout/Btn_nextLevel")->interactable)
        << "the buttons wait for the advert between games";
    // Makes 0.9 seconds since the clear, by which time the buttons, still off at 0.3, must be
    // usable again.
    Seconds(0.6f);
    EXPECT_TRUE(ButtonAt("Popup_puzzleClear/Box/Layout/Btn_goHome")->interactable);
    // The record moves on with the clear itself, before the next level is asked for.
    EXPECT_EQ(qx::UserInfo::userInfo->placePuzzleLevel, 2);

    Tap("Popup_puzzleClear/Box/Layout/Btn_nextLevel");
    Steps(10);
    // Read through gs and not through game, which was set when the stage was loaded and is not
    // updated by the tap.
    ASSERT_NE(qx::GameScript::gs, nullptr);
    EXPECT_EQ(qx::GameScript::gs->currPuzzleInfo().puzzleNo, kPuzzles[1]);
}

TEST_F(PuzzleScreenTest, TheLastPuzzleOfAPlaceOffersNoNextLevel) {
    // Puzzle 2 is the control: its button is on after the same second, so the button of puzzle 3
    // is off for want of a next puzzle and not because it still waits for the advert.
    const struct {
        int level;
        bool nextOffered;
    } cases[] = {{2, true}, {3, false}};
    for (const auto& c : cases) {
        LoadStage(c.level, 0, "", "1");
        DropFirstPiece();
        Seconds(1);
        ASSERT_TRUE(Shown("Popup_puzzleClear")) << c.level;
        EXPECT_EQ(ButtonAt("Popup_puzzleClear/Box/Layout/Btn_nextLevel")->interactable, c.nextOffered)
            << "puzzle " << c.level << " of 3";
    }
}

// A loss offers the continue; the watched advert continues the game once; the
// new set fits nowhere, so the second loss follows at once and ends in the
// fail popup (without the end check after the new set the game would hang).
TEST_F(PuzzleScreenTest, ALossOffersOneContinueByAdvertAndTheSecondLossEndsInTheFailPopup) {
    LoadStage(1, 0, FullBoard(), "3000");
    std::vector<bool> fails;
    // Keeps the answers in order, to tell the first loss, which may be continued, from the second,
    // which may not.
    EventHandler::Get().onGameLevelFail.Subscribe([&](bool canContinue) { fails.push_back(canContinue); });
    game->GameOver();
    ASSERT_EQ(fails, std::vector<bool>{true});
    EXPECT_TRUE(Shown("Effect_gameOver/Img_pimmoShock"));
    // Waiting 2.4 and then 0.2 seconds puts one check on each side of the 2.5 second delay.
    Seconds(2.4f);
    EXPECT_FALSE(Shown("Popup_playContinue"));
    Seconds(0.2f);
    ASSERT_TRUE(Shown("Popup_playContinue")) << "2.5 seconds after the loss";
    EXPECT_FALSE(Shown("Effect_gameOver"));
    EXPECT_TRUE(Shown("TouchGuard_2"));

    ASSERT_TRUE(qx::AdManager::am->rewardedAdReady());
    auto* rewarded = dynamic_cast<platform::ScriptedAd*>(qx::AdManager::am->rewardedAd.get());
    ASSERT_NE(rewarded, nullptr);
    Tap("Popup_playContinue/Box/Btn_playContinue");
    EXPECT_FALSE(Shown("Popup_playContinue"));
    EXPECT_EQ(rewarded->shows, 1);
    // The reward comes before the closing, as when an advert is watched to its end. The continue,
    // the new set and the second loss must all follow within the three frames below.
    rewarded->EarnReward();
    rewarded->Dismiss();
    Steps(3);
    EXPECT_EQ(game->playContinueCount, 1);
    EXPECT_TRUE(Shown("Effect_playContinue")) << "the continue banner";
    EXPECT_EQ(fails, (std::vector<bool>{true, false})) << "the new set fits nowhere: lost again";
    // Again just longer than the delay after a loss, but this time it leads straight to the fail
    // popup, since the one continue is used up.
    Seconds(2.6f);
    EXPECT_TRUE(Shown("Popup_puzzleFail"));
    EXPECT_EQ(TextAt("Popup_puzzleFail/Box/Layout/Text_puzzleLevel"), "GAME OVER");
    EXPECT_FALSE(Shown("Popup_playContinue"));
    EXPECT_FALSE(Shown("Btn_back"));
}

TEST_F(PuzzleScreenTest, TheContinueOfferEndsInTheFailPopupWhenLeftAloneOrWithoutAnAdvert) {
    const struct {
        bool tapWithoutAdvert;
        float failPopupAfter;  // seconds after the offer opened
        int toasts;
    } cases[] = {{false, 5.5f, 0}, {true, 3.0f, 1}};
    for (const auto& c : cases) {
        LoadStage(1, 0, FullBoard(), "3000");
        std::vector<std::string> toasts;
        EventHandler::Get().onSet_simpleTextPop.Subscribe(
            [&](engine::GameObject*, const std::string& text) { toasts.push_back(text); });
        game->GameOver();
        Seconds(2.5f);
        ASSERT_TRUE(Shown("Popup_playContinue"));
        EXPECT_EQ(TextAt("Popup_playContinue/Box/Text_countDown"), "5");
        Seconds(1.0f);
        EXPECT_EQ(TextAt("Popup_playContinue/Box/Text_countDown"), "4");
        if (c.tapWithoutAdvert) {
            // With the second already waited this is 3 seconds into the offer, well before it runs
            // out, so the fail popup must come from the tap and not from the timeout.
            Seconds(2.0f);
            qx::AdManager::am->rewardedAd.reset();  // the advert is gone
            Tap("Popup_playContinue/Box/Btn_playContinue");
        } else {
            // One second has passed, and 5.5 - 1.1 = 4.4 more make 5.4; the 0.2 below then steps
            // over the end at 5.5. The offer outlasts its countdown, which already reads 0 here.
            Seconds(c.failPopupAfter - 1.1f);
            EXPECT_TRUE(Shown("Popup_playContinue")) << "still counting at 5.4 seconds";
            EXPECT_EQ(TextAt("Popup_playContinue/Box/Text_countDown"), "0");
            Seconds(0.2f);
        }
        EXPECT_FALSE(Shown("Popup_playContinue"));
        EXPECT_TRUE(Shown("Popup_puzzleFail")) << "tapped: " << c.tapWithoutAdvert;
        ASSERT_EQ(static_cast<int>(toasts.size()), c.toasts);
        if (c.toasts) {
            EXPECT_EQ(toasts[0], "네트워크 문제로 인해 광고를 불러올 수 없었습니다.");
        }
        // Neither row went on with the game, yet the count is 1 in both: an offer that ends unused
        // spends the only continue as well.
        EXPECT_EQ(game->playContinueCount, 1);
    }
}

// A ranking game's end: Pimmo's face tells the result; a new best is sent
// first, with the buttons waiting, and they come back even when sending fails
// (here there is no server, so it always fails and offers a retry).
TEST_F(PuzzleScreenTest, TheRankingFailPopupShowsTheResultAndSendsANewBestFirst) {
    // The middle face takes more than half of the best score, 100: 60 is enough, while 50 is
    // exactly half and gets the lowest face. Whether a game counts as a new best is set by hand
    // through newBest.
    const struct {
        bool newBest;
        int score;
        const char* face;
        qx::SFX sound;
    } cases[] = {
        {true, 150, "RankEndChar_2", qx::SFX::puzzleClear},
        {false, 60, "RankEndChar_1", qx::SFX::playContinue},  // more than half the best of 100
        {false, 50, "RankEndChar_0", qx::SFX::puzzleFail},
    };
    for (const auto& c : cases) {
        PuzzleLaunch ranking;
        ranking.randomSeed = 4;
        Load(1080, 1920, ranking);
        qx::MyProfile::myProfile = std::make_shared<qx::UserProfile>();
        qx::MyProfile::myProfile->highScore = 100;
        qx::UserState::highScoreUpdated = c.newBest;
        std::vector<qx::SFX> sounds;
        std::vector<std::string> errors;
        auto& hub = EventHandler::Get();
        // Subscribed after Load, which resets the event hub and would drop anything subscribed
        // earlier.
        hub.playSFX.Subscribe([&](qx::SFX s) { sounds.push_back(s); });
        hub.onNetworkError.Subscribe([&](const std::string& m, int kind, std::function<void()> retry) {
            // An empty function converts to false, so "retry" is added only when the error brings
            // something to call again.
            errors.push_back(m + " " + std::to_string(kind) + (retry ? " retry" : ""));
        });
        game->ScoreUp(c.score);
        hub.onGiveUpContinue.Raise();
        Steps(3);
        ASSERT_TRUE(Shown("Popup_puzzleFail"));
        auto* face = At("Popup_puzzleFail/Box/top/char")->GetComponent<engine::Image>();
        ASSERT_TRUE(face && face->sprite) << c.face;
        EXPECT_NE(face->sprite->name().find(c.face), std::string::npos) << face->sprite->name();
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), c.sound), 1) << c.face;
        EXPECT_EQ(errors, c.newBest ? std::vector<std::string>{"점수 저장 실패 1 retry"}
                                    : std::vector<std::string>{});
        EXPECT_TRUE(ButtonAt("Popup_puzzleFail/Box/Layout/Btn_playAgain")->interactable);
        EXPECT_TRUE(ButtonAt("Popup_puzzleFail/Box/Layout/Btn_giveUp")->interactable);
        // This flag is static and outlives the scene, so it is put back for the tests that follow.
        qx::UserState::highScoreUpdated = false;
    }
}

TEST_F(PuzzleScreenTest, ThePausePopupGoesOnPlaysAgainOrGivesUp) {
    const struct {
        const char* button;
        int scenesLoaded;
        const char* sceneAfter;
    } cases[] = {
        {"Btn_gameContinue", 0, "03_PuzzleScene"},
        {"Btn_playAgain", 1, "03_PuzzleScene"},
        {"Btn_giveUp", 1, "01_LobbyScene"},  // a normal place's puzzle goes back to the lobby
    };
    for (const auto& c : cases) {
        // Starts on the second puzzle, so that playing the same one again can be told apart from a
        // return to the first of the place.
        LoadStage(2, 0, "", "3000");
        Tap("Btn_back");
        ASSERT_TRUE(Shown("Popup_gameInterruption"));
        EXPECT_TRUE(Shown("TouchGuard_1"));
        const int loads = ScenesLoadedWhile(
            [&] { Tap(std::string("Popup_gameInterruption/Box/Layout/") + c.button); });
        EXPECT_EQ(loads, c.scenesLoaded) << c.button;
        EXPECT_EQ(engine::SceneManager::activeSceneName(), c.sceneAfter) << c.button;
        // Only going on closes the popup within the running scene. After a load the script is
        // looked up afresh through gs, because game still stands for the one loaded at the top.
        if (c.scenesLoaded == 0) {
            EXPECT_FALSE(Shown("Popup_gameInterruption"));
            EXPECT_FALSE(Shown("TouchGuard_1"));
        } else if (std::string(c.sceneAfter) == "03_PuzzleScene") {
            ASSERT_NE(qx::GameScript::gs, nullptr);
            EXPECT_EQ(qx::GameScript::gs->currPuzzleInfo().puzzleNo, kPuzzles[1]) << "the same puzzle";
        }
    }
}

// The partner-page offer for continuing: without a page to show its button
// stays off; closing it ends the advert cycle of the page that is current.
TEST_F(PuzzleScreenTest, ThePartnerPageOfferWaitsForAPageAndEndsItsCycleOnClose) {
    LoadStage(1, 0, "", "3000");
    std::vector<std::string> cycles;
    EventHandler::Get().onFinish_adCycle.Subscribe([&](const std::string& id) { cycles.push_back(id); });
    auto* ui = runtime.scene().Find("Canvas")->GetComponent<qx::GameUI>();
    ASSERT_NE(ui, nullptr);
    qx::PopupBase* offer = ui->popups[qx::GameUI::kTicketLackPopupId].get();
    ASSERT_NE(offer, nullptr);
    offer->OpenPopup();
    Steps(2);
    EXPECT_TRUE(Shown("Popup_TicketLack_puzzle"));
    EXPECT_FALSE(ButtonAt("Popup_TicketLack_puzzle/Box/Btn_openPage")->interactable) << "no page to open";
    // Set only after the popup has opened, so the id reported on closing shows that the page is
    // looked up at that moment and not remembered from the opening.
    qx::AdManager::am->currAdData = qx::AdData{"ad-7", "0", "http://127.0.0.1/shop"};
    Tap("Popup_TicketLack_puzzle/TouchGuard_ticketLack");
    EXPECT_FALSE(Shown("Popup_TicketLack_puzzle"));
    EXPECT_EQ(cycles, std::vector<std::string>{"ad-7"});
}

TEST(AdPageOfferTest, TheTimeLeftIsWholeSecondsAndHundredthsBelowOne) {
    // From one second up the fraction is cut off, so 29.9 gives 29 and not 30. Below one, two
    // decimals are rounded: 0.125 and 0.375 are exact halves in binary and go to the even digit,
    // hence 0.12 but 0.38.
    const struct {
        float seconds;
        const char* shown;
    } cases[] = {{29.9f, "29"}, {1.0f, "1"}, {0.456f, "0.46"}, {0.125f, "0.12"}, {0.375f, "0.38"}};
    for (const auto& c : cases)
        EXPECT_EQ(qx::AdPageOffer::RemainingSeconds(c.seconds), c.shown) << c.seconds;
}

TEST_F(PuzzleScreenTest, TheBackKeyOpensThePauseOnceAndTheGuardClosesIt) {
    LoadStage(1, 0, "", "3000");
    int clicks = 0;
    // The click sound tells whether a key press did anything, since the popup is shown after one
    // press and after two alike.
    EventHandler::Get().playSFX.Subscribe([&](qx::SFX s) { clicks += s == qx::SFX::ButtonClick; });
    Key();
    EXPECT_TRUE(Shown("Popup_gameInterruption"));
    EXPECT_EQ(clicks, 1);
    Key();
    EXPECT_TRUE(Shown("Popup_gameInterruption")) << "a second press does nothing more";
    EXPECT_EQ(clicks, 1);
    Tap("TouchGuard_1");
    EXPECT_FALSE(Shown("Popup_gameInterruption"));
    EXPECT_FALSE(Shown("TouchGuard_1"));
    Tap("Btn_setting");  // the game's settings are in the pause popup
    EXPECT_TRUE(Shown("Popup_gameInterruption"));
}

TEST_F(PuzzleScreenTest, TheStartPopupShowsTwoSecondsWhileTheBoardIsGuarded) {
    // Has to be set before LoadStage, which steps these frames. The usual 150 are 2.5 seconds and
    // would run past the start popup; 30 are half a second, so it is still up.
    loadFrames = 30;
    LoadStage(1, 1, "", "0,0,4");
    EXPECT_TRUE(Shown("Popup_puzzleStart"));
    EXPECT_TRUE(Shown("TouchGuard_2"));
    EXPECT_EQ(TextAt("Popup_puzzleStart/Box/Text_guide"), "타겟을 획득하세요!");
    EXPECT_EQ(TextAt("Popup_puzzleStart/Box/top/Text_header"), "Level 1-1");
    EXPECT_EQ(TextAt("Text_title"), "Level 1-1");
    Key();  // the back key works during the start animation too
    EXPECT_TRUE(Shown("Popup_gameInterruption"));
    // Together with the first half second this makes about 2.1, just past the popup's two. The
    // pause popup is open meanwhile and must not hold up the start popup's end.
    Seconds(1.6f);
    EXPECT_FALSE(Shown("Popup_puzzleStart"));
    EXPECT_FALSE(Shown("TouchGuard_2"));
}

}  // namespace
}  // namespace scene_test
