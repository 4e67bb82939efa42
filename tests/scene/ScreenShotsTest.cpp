// Pictures of the in-game screen to look at, not to compare: the start popup,
// a game with its goal bar, the continue offer, the clear and the fail popup
// (of a stage level and of a ranking game), the pause popup,
// at 1080 x 1920 and 1080 x 2400. Run by hand:
//   scene_shot_tests --gtest_also_run_disabled_tests
// writes puzzle-<state>-1080x<height>.png into the working folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PuzzleScreenFixture.h"
#include "render/sdl/SdlSnapshot.h"

namespace scene_test {
namespace {

class ScreenShotsTest : public ::testing::Test, public PuzzleScreenFixture {
  protected:
    // Draws the current frame at the screen's size and writes it.
    void Shot(const std::string& state, int height) {
        auto snapshot = engine::SdlSnapshot::Create(1080, height);
        ASSERT_NE(snapshot, nullptr);
        engine::Engine::Ensure().SetBackend(snapshot.get());
        Steps(1);
        engine::Engine::Ensure().SetBackend(&null_);
        const std::string file = "puzzle-" + state + "-1080x" + std::to_string(height) + ".png";
        EXPECT_TRUE(snapshot->SavePng(file)) << file;
    }
};

TEST_F(ScreenShotsTest, DISABLED_TheInGameScreenInEachState) {
    for (int height : {1920, 2400}) {
        loadFrames = 40;
        LoadStage(1, 1, "9:3,20:1,33:2,50:11,51:12", "3,0,2", height);
        ASSERT_TRUE(Shown("Popup_puzzleStart"));
        Shot("start", height);

        Seconds(2);
        ASSERT_FALSE(Shown("Popup_puzzleStart"));
        Shot("play", height);

        game->GameOver();
        Seconds(1);
        Shot("gameover", height);
        Seconds(2);
        ASSERT_TRUE(Shown("Popup_playContinue"));
        Shot("continue", height);

        Seconds(6);
        ASSERT_TRUE(Shown("Popup_puzzleFail"));
        Shot("fail", height);

        loadFrames = 150;
        LoadStage(1, 0, "", "1", height);
        DropFirstPiece();
        Seconds(1);
        ASSERT_TRUE(Shown("Popup_puzzleClear"));
        Shot("clear", height);

        Key();
        ASSERT_TRUE(Shown("Popup_gameInterruption"));
        Shot("pause", height);

        qx::PuzzleLaunch ranking;
        ranking.randomSeed = 4;
        Load(1080, height, ranking);
        game->ScoreUp(1200);
        qx::EventHandler::Get().onGiveUpContinue.Raise();
        Seconds(1);
        ASSERT_TRUE(Shown("Popup_puzzleFail/Box/top/char"));
        Shot("fail-ranking", height);
    }
}

}  // namespace
}  // namespace scene_test
