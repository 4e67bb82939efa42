// The tutorial manager in the real puzzle scene, headless: the hint for each
// tutorial board, its hiding while a piece is held and its return when the
// piece goes back, the quiet classic game after the tutorial, and the end.
#include <gtest/gtest.h>

#include <string>

#include "PuzzleSceneFixture.h"
#include "app/SceneHandler.h"
#include "data/GameConstant.h"
#include "puzzle/LevelDef.h"
#include "render/SpriteRenderer.h"
#include "tutorial/TutorialContent_SetIndicator.h"
#include "tutorial/TutorialManager.h"
#include "ui/Text.h"

namespace {

using qx::TutorialManager;

// Runs the tutorial manager inside a loaded puzzle scene and reads its state from the scene
// objects a player would see. The tutorial flag, the scene handler and the manager pointer are
// static, so the destructor puts them back for the tests that follow.
class TutorialManagerTest : public ::testing::Test, public scene_test::PuzzleSceneFixture {
  protected:
    TutorialManagerTest() { qx::GameConstant::ToDoTutorial = true; }
    ~TutorialManagerTest() override {
        qx::GameConstant::ToDoTutorial = false;
        qx::SceneHandler::ResetForTest();
        TutorialManager::ResetForTest();
    }

    // Loads the puzzle scene for a level key with a fixed seed, so that each run gets the same
    // random choices. It returns void because the fatal assertion needs that.
    void LoadGame(int level) {
        qx::PuzzleLaunch launch;
        launch.level = level;
        launch.randomSeed = 5;
        Load(1080, 1920, launch);
        ASSERT_NE(TutorialManager::tutorialManager, nullptr);
    }
    TutorialManager& manager() const { return *TutorialManager::tutorialManager; }
    engine::GameObject* Child(const char* path) const { return manager().gameObject().Find(path); }
    bool HintShown() const { return Child("TutorialCanvas/Indicator")->activeSelf(); }
    // Gives an empty string when no hint piece is showing, the sprite's name when one is, and "?"
    // when the piece is active but has no sprite. A piece without its picture therefore cannot
    // pass for a hidden one.
    std::string HintPicture() const {
        auto* piece = manager().tutorialContent_indicator->movingBlock.get();
        if (!piece || !piece->activeSelf()) return "";
        auto* look = piece->GetComponent<engine::SpriteRenderer>();
        return look && look->sprite ? look->sprite->name() : "?";
    }
    std::string Guide() const {
        return Child("TutorialCanvas/Guide/Text_guide")->GetComponent<engine::Text>()->text();
    }
    // Lifts the square and lets it go over the hole, or beside it.
    void Drop(bool intoHole) {
        qx::BlockBehavior* piece = Slot(0);
        ASSERT_NE(piece, nullptr);
        // The first anchor value picks the target: 3 puts the square over the hole and 6 puts it
        // beside.
        HoldAnchored(*piece, intoHole ? 3 : 6, 3);
        EXPECT_FALSE(HintShown()) << "the hint hides while the piece is held";
        Release();
        Steps(40);  // the next board comes 0.5 s after a drop
    }
};

TEST_F(TutorialManagerTest, EachBoardGetsItsGuideAndAHintWithItsOwnPieceThatReturnsWithThePiece) {
    LoadGame(qx::LevelDef::kTutorialKey);
    Steps(120);  // the start popup's two seconds
    for (int board = 0; board < 3; ++board) {
        SCOPED_TRACE("board " + std::to_string(board));
        if (board > 0) {
            EXPECT_FALSE(HintShown()) << "a new board starts without the hint";
            // Only drops into the hole count. By board 2 four drops have been made, two of them
            // beside the hole, and putBlock is 2.
            EXPECT_EQ(manager().putBlock, board);
        }
        // The wrong drop has to come first: on later boards the hint is hidden at the start and
        // shows once the piece has gone back.
        Drop(false);  // beside the hole: the square goes back to the tray
        EXPECT_TRUE(HintShown());
        EXPECT_EQ(HintPicture(), "02_IndicatorBlock_" + std::to_string(board));
        EXPECT_TRUE(Child("TutorialCanvas/Guide")->activeSelf());
        // Read before the right drop, which replaces the text with the next board's guide.
        const std::string guide = Guide();
        EXPECT_FALSE(guide.empty());
        Drop(true);
        // The last board has no next guide to compare with; the check after the loop expects the
        // guide to be hidden instead.
        if (board < 2) {
            EXPECT_NE(Guide(), guide);
        }
    }
    EXPECT_FALSE(Child("TutorialCanvas/Guide")->activeSelf()) << "the goal is reached";
}

TEST_F(TutorialManagerTest, InTheClassicGameAfterTheTutorialTheStepsShowNothingAndTheWayHomeIsOffered) {
    LoadGame(qx::LevelDef::kRankingKey);
    auto& hub = qx::EventHandler::Get();
    // The tutorial's events are raised by hand, including a drag between two resets. The second
    // round shows that repeating them does not bring the hint or the guide back.
    for (int round = 0; round < 2; ++round) {
        hub.onTutorialGameReady.Raise();
        hub.onTutorialGameNextMap.Raise();
        hub.onResetBlock.Raise();
        hub.onStart_dragBlock.Raise();
        hub.onResetBlock.Raise();
        Steps(5);
        EXPECT_FALSE(HintShown());
        EXPECT_EQ(HintPicture(), "");
        EXPECT_FALSE(Child("TutorialCanvas/Guide")->activeSelf());
        EXPECT_FALSE(Child("TutorialCanvas/text_goNext")->activeSelf());
    }
    EXPECT_TRUE(Child("TutorialCanvas/btn_goHome")->activeSelf());
}

TEST_F(TutorialManagerTest, LeavingTheClassicGameEndsTheTutorialForGoodAndLeadsToTheLobby) {
    LoadGame(qx::LevelDef::kRankingKey);
    qx::SceneHandler::LoadScene_backFromPuzzle(qx::GameConstant::TYPENUM_CLASSIC);
    // A few frames let the scene change finish before the flag, the manager pointer and the active
    // scene are checked.
    Steps(5);
    EXPECT_FALSE(qx::GameConstant::ToDoTutorial);
    EXPECT_EQ(TutorialManager::tutorialManager, nullptr);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "01_LobbyScene");
}

}  // namespace
