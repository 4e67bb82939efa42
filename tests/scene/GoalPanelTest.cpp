// The goal bar of the puzzle scene: the display of the level's type, its
// counts following the target icons that arrive, and the fail panel's rest.
#include <gtest/gtest.h>

#include "PuzzleSceneFixture.h"
#include "puzzle/LevelDef.h"
#include "puzzle/goals/GameUI_Goal.h"
#include "puzzle/goals/GoalDisplays.h"
#include "ui/Text.h"

namespace scene_test {
namespace {

using qx::LevelDef;
using qx::PuzzleLaunch;

// Builds a level with an empty map and a fixed seed, so the cases differ in type and goal alone.
PuzzleLaunch Level(int type, const char* goal) {
    PuzzleLaunch launch;
    launch.level = 4321;
    launch.randomSeed = 5;
    launch.inlineLevel = LevelDef::FromStrings(4321, type, "", goal);
    return launch;
}

class GoalPanelTest : public ::testing::Test, public PuzzleSceneFixture {
  protected:
    engine::GameObject* Goals() { return runtime.scene().Find("Canvas/Goals"); }
    std::string Count(int kind) {
        auto* text = Goals()->FindComponent<engine::Text>("Goal_1/Target_" + std::to_string(kind) +
                                                          "/Text_count");
        // A missing text gives a value no expectation uses, so the comparison fails instead of a
        // null pointer being read.
        return text ? text->text() : "<none>";
    }
    // A missing object counts as hidden, so a false result does not prove that the path exists.
    bool Shown(const std::string& path) {
        engine::GameObject* o = Goals()->Find(path);
        return o && o->activeSelf();
    }
};

TEST_F(GoalPanelTest, TheBarShowsTheDisplayOfTheLevelsType) {
    struct Case {
        int type;
        const char* goal;
        const char* shown;
    } cases[] = {{0, "300", "Goal_0"}, {1, "0,0,4", "Goal_1"}, {99, "", "Goal_99"}, {2, "0,2", "Goal_2"}};
    for (const Case& c : cases) {
        // Type 99 is reached through a default launch, without an inline level.
        Load(1080, 1920, c.type == 99 ? PuzzleLaunch{} : Level(c.type, c.goal));
        for (const char* name : {"Goal_0", "Goal_1", "Goal_2", "Goal_99"})
            EXPECT_EQ(Shown(name), std::string(name) == c.shown) << c.type << " " << name;
    }
}

// The third number of the goal belongs to kind 3, so that target alone is shown. Arrivals are
// raised by hand, with no icons in flight: 4 - 3 leaves 1, and the fourth turns the count into
// "OK" rather than "0".
TEST_F(GoalPanelTest, TargetCountsGoDownAsTheirIconsArrive) {
    Load(1080, 1920, Level(1, "0,0,4"));
    for (int kind = 1; kind <= 6; ++kind)
        EXPECT_EQ(Shown("Goal_1/Target_" + std::to_string(kind)), kind == 3) << kind;
    EXPECT_EQ(Count(3), "4");
    for (int i = 0; i < 3; ++i) qx::EventHandler::Get().onFinish_scoreEffect_1.Raise(3);
    EXPECT_EQ(Count(3), "1");
    qx::EventHandler::Get().onFinish_scoreEffect_1.Raise(3);
    EXPECT_EQ(Count(3), "OK");
    qx::EventHandler::Get().onFinish_scoreEffect_1.Raise(3);  // "OK" stays
    EXPECT_EQ(Count(3), "OK");
}

// The remainder is the goal less what was collected, 5 - 2 = 3; meeting or passing the goal both
// read "OK", never a negative number.
TEST_F(GoalPanelTest, TheFailPanelShowsWhatIsLeft) {
    Load(1080, 1920, Level(1, "0,0,5"));
    auto* panel = Goals()->GetComponent<qx::GameUI_Goal>();
    panel->InitGoal(qx::kPanelFail);
    struct Case {
        int collected;
        const char* shown;
    } cases[] = {{2, "3"}, {5, "OK"}, {7, "OK"}};
    for (const Case& c : cases) {
        // The counter is set directly, so SetGoal has to be called before the text can be
        // compared.
        game->goalCounter[0][3] = c.collected;
        panel->SetGoal();
        EXPECT_EQ(Count(3), c.shown) << c.collected;
    }
}

// In "0,2" the first line has nothing to reach and stays hidden, while the second starts at 0 of
// 2. The text is compared with its colour markup.
TEST_F(GoalPanelTest, AnExtraLevelLineCarriesItsProgress) {
    Load(1080, 1920, Level(2, "0,2"));
    auto* line = Goals()->FindComponent<engine::Text>("Goal_2/Text_1");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), "5콤보 2번 달성하기 </color><#13A887FF>(0/2)</color>");
    EXPECT_FALSE(Shown("Goal_2/Text_0"));
    // The counter must hold its new value before the event is raised, as the line is checked right
    // after it.
    game->goalCounter[0][1] = 2;
    qx::EventHandler::Get().onGoalUp.Raise(1);
    EXPECT_EQ(line->text(), "5콤보 2번 달성하기 </color><#13A887FF>OK</color>");
}

}  // namespace
}  // namespace scene_test
