// The in-game effects on the stepped clock: target icons count when they land
// on the goal bar (not when their blocks are cleared) and hold the end check
// until the last one is home; combo banners and score texts by combo count;
// the goal bar's score count-ups.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PuzzleSceneFixture.h"
#include "puzzle/LevelDef.h"
#include "puzzle/effects/EffectSpace.h"
#include "puzzle/effects/GoalBar.h"
#include "puzzle/effects/Type1ScoreEffect.h"
#include "puzzle/goals/GameUI_Goal.h"
#include "puzzle/goals/GoalDisplays.h"
#include "sound/SFX.h"
#include "ui/Text.h"

namespace scene_test {
namespace {

using qx::BlockBehavior;
using qx::LevelDef;
using qx::PuzzleLaunch;

PuzzleLaunch Level(int type, const char* map, const char* goal) {
    PuzzleLaunch launch;
    launch.level = 4321;
    launch.randomSeed = 5;
    launch.inlineLevel = LevelDef::FromStrings(4321, type, map, goal);
    return launch;
}

class EffectTimingTest : public ::testing::Test, public PuzzleSceneFixture {
  protected:
    void TearDown() override { qx::Type1ScoreEffect::ResetForTest(); }

    engine::GameObject* Layer() { return runtime.scene().Find("Canvas_effect/EffectRoot"); }
    std::vector<engine::GameObject*> Effects(const std::string& name) {
        std::vector<engine::GameObject*> found;
        engine::GameObject* layer = Layer();
        for (size_t i = 0; layer && i < layer->childCount(); ++i) {
            engine::GameObject* o = layer->GetChild(i);
            if (o->name() == name && !o->isDestroyPending()) found.push_back(o);
        }
        return found;
    }

    // Empties the board, then fills the bottom row except where `piece`,
    // anchored at the bottom left, lands (and except `keep` columns, which
    // the caller fills itself); returns the anchor.
    std::pair<int, int> BottomRowFor(const BlockBehavior& piece, std::vector<int> keep = {}) {
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c) {
                board->SetMapState(*Cell(r, c), 0);
                Cell(r, c)->SetColor(qx::board::kValueClear);
            }
        const auto anchor = BottomLeftAnchor(piece.blockShape);
        std::vector<bool> open(8, false);
        for (int v : piece.blockShape)
            if (anchor.first + v / 5 == 7) open[anchor.second + v % 5] = true;
        for (int c : keep) open[c] = true;
        for (int c = 0; c < 8; ++c)
            if (!open[c]) Fill(7, c);
        return anchor;
    }

    void Drop(BlockBehavior& piece, std::pair<int, int> anchor) {
        HoldAnchored(piece, anchor.first, anchor.second);
        ASSERT_TRUE(board->canLineClear);
        Release();
    }
};

// Three targets of kind 3 on the bottom row (and any the piece carries); the
// drop clears the row. The icons take off 0.1 s apart and count one by one
// as they land; the level, which asks for three, is cleared only after the
// last icon has arrived.
TEST_F(EffectTimingTest, TargetIconsCountWhenTheyArriveNotWhenTheyAreCleared) {
    Load(1080, 1920, Level(1, "61:3,62:3,63:3", "0,0,3"));
    BlockBehavior* piece = Slot(0);
    ASSERT_NE(piece, nullptr);
    const auto anchor = BottomRowFor(*piece, {5, 6, 7});
    for (int c = 5; c < 8; ++c) {
        Cell(7, c)->SetColor(3);
        board->SetMapState(*Cell(7, c), 1);
    }
    std::vector<double> landed;
    qx::EventHandler::Get().onFinish_scoreEffect_1.Subscribe(nullptr, [&](int kind) {
        EXPECT_EQ(kind, 3);
        landed.push_back(runtime.time().time());
    });
    int takeOffSounds = 0, landingSounds = 0;
    qx::EventHandler::Get().playSFX.Subscribe(nullptr, [&](qx::SFX sfx) {
        takeOffSounds += sfx == qx::SFX::SpecialBlocksClear;
        landingSounds += sfx == qx::SFX::Get;
    });

    Drop(*piece, anchor);
    const double clearedAt = runtime.time().time();
    EXPECT_TRUE(landed.empty()) << "nothing counts at the clear";
    EXPECT_EQ(game->goalCounter[0][3], 0);
    EXPECT_TRUE(game->isAnimating);
    const auto icons = Effects("TargetEffect");
    ASSERT_GE(icons.size(), 3u);
    const size_t count = icons.size();
    EXPECT_EQ(takeOffSounds, static_cast<int>(count));
    EXPECT_EQ(landingSounds, 0);

    // Each lands when its flight ends: the pop (0.3), its delay 0.1 i + 0.1,
    // then distance x 0.001 to the kind's image on the goal bar.
    const auto* targets = dynamic_cast<qx::Goal_1*>(qx::goal_bar::Find()->currGoal());
    ASSERT_NE(targets, nullptr);
    const engine::Vec3 home =
        qx::effect_space::FromPointOf(*Layer(), targets->gameObject(), targets->GetTarget(3));
    std::vector<double> expected;
    for (size_t i = 0; i < icons.size(); ++i) {
        const engine::Vec3 from = icons[i]->transform().localPosition;
        const double distance = std::hypot(home.x - from.x, home.y - from.y);
        expected.push_back(clearedAt + 0.3 + 0.1 + 0.1 * static_cast<double>(i) + distance * 0.001);
    }
    for (int frame = 0; frame < 120 && landed.size() < count; ++frame) {
        Steps(1);
        EXPECT_EQ(game->goalCounter[0][3], static_cast<int>(landed.size()));
        if (landed.size() < count) {
            EXPECT_TRUE(game->isAnimating);
            EXPECT_FALSE(game->fin) << "cleared before the last icon landed";
        }
    }
    ASSERT_EQ(landed.size(), count);
    EXPECT_EQ(landingSounds, static_cast<int>(count));
    for (size_t i = 0; i < count; ++i) EXPECT_NEAR(landed[i], expected[i], 1.5 * kFrame) << "icon " << i;
    EXPECT_FALSE(game->isAnimating);
    Steps(2);
    EXPECT_TRUE(game->fin);
}

// A coin earned by a drop flies from the finger to the coin counter; the
// player gets it when it lands, not before.
TEST_F(EffectTimingTest, ACoinIsCreditedWhenItLands) {
    int coins = 0;
    rewire = [&coins](qx::GameServices& s) { s.getCoin = [&coins](int amount) { coins += amount; }; };
    Load(1080, 1920, PuzzleLaunch{});
    qx::EventHandler::Get().onTicketEffect.Raise(1);
    ASSERT_EQ(Effects("04_TicketEffect_").size(), 1u);
    Steps(static_cast<int>(0.4 / kFrame));  // still popping up and waiting
    EXPECT_EQ(coins, 0);
    for (int frame = 0; frame < 120 && !Effects("04_TicketEffect_").empty(); ++frame) {
        EXPECT_EQ(coins, 0) << "credited before landing";
        Steps(1);
    }
    EXPECT_TRUE(Effects("04_TicketEffect_").empty());
    EXPECT_EQ(coins, 1);
}

// Three clears in a row: combos 0, 1, 2. A combo shows its banner with its
// number at once and the score text a second later; without a combo there is
// no banner and the score text comes at once.
TEST_F(EffectTimingTest, ComboBannersAndScoreTextsFollowTheComboCount) {
    Load(1080, 1920, Level(0, "", "99999"));
    struct Case {
        int combo;
        const char* banner;  // "" none
    } cases[] = {{0, ""}, {1, "1"}, {2, "2"}};
    for (int slot = 0; slot < 3; ++slot) {
        const Case& c = cases[slot];
        BlockBehavior* piece = Slot(slot);
        ASSERT_NE(piece, nullptr) << slot;
        const size_t scoresBefore = Effects("01_ScoreEffect").size();
        Drop(*piece, BottomRowFor(*piece));
        EXPECT_EQ(game->comboCount(), c.combo);

        const auto banners = Effects("03_ComboEffect");
        if (c.banner[0] == '\0') {
            EXPECT_TRUE(banners.empty()) << "combo " << c.combo;
            EXPECT_EQ(Effects("01_ScoreEffect").size(), scoresBefore + 1) << "the score text at once";
        } else {
            ASSERT_EQ(banners.size(), 1u) << "combo " << c.combo;
            auto* count = banners[0]->FindComponent<engine::Text>("Text_comboCount");
            ASSERT_NE(count, nullptr);
            EXPECT_EQ(count->text(), c.banner);
            EXPECT_EQ(Effects("01_ScoreEffect").size(), scoresBefore) << "the score text waits";
            Steps(30);  // the drop's own count-up (0.2 s at most) is over
            EXPECT_TRUE(game->isAnimating) << "the end check waits for the clear's points";
            Steps(static_cast<int>(std::lround(1.0 / kFrame)) - 2 - 30);
            EXPECT_EQ(Effects("01_ScoreEffect").size(), scoresBefore) << "still waiting";
            Steps(3);
            EXPECT_EQ(Effects("01_ScoreEffect").size(), scoresBefore + 1) << "a second later";
        }
        // The banner is gone after 1.2 s, whatever came after it.
        Steps(static_cast<int>(1.3 / kFrame));
        EXPECT_TRUE(Effects("03_ComboEffect").empty());
    }
}

// The score display of a score level counts a clear up in at most 40 ticks
// of 0.04 s and holds the end check while it counts; the ranking display
// counts by one, in at most 1.2 s.
TEST_F(EffectTimingTest, TheGoalBarCountsTheScoreUpInTicks) {
    struct Case {
        int type;
        int points;
        int ticks;        // how many ticks the count takes
        double interval;  // seconds per tick
        const char* text; // the display's score text
    } cases[] = {
        {0, 200, 40, 0.04, "Goal_0/Current/Text"},
        {0, 30, 30, 0.04, "Goal_0/Current/Text"},
        {99, 100, 100, 0.012, "Goal_99/Text_currScore"},
    };
    for (const Case& c : cases) {
        Load(1080, 1920, c.type == 99 ? PuzzleLaunch{} : Level(0, "", "99999"));
        auto* text = qx::goal_bar::Find()->gameObject().FindComponent<engine::Text>(c.text);
        ASSERT_NE(text, nullptr);
        game->ScoreUp(c.points);
        qx::EventHandler::Get().onScoreUp.Raise(c.points, 1);
        EXPECT_EQ(game->isAnimating, c.type == 0);
        // A quarter of the way: a quarter of the points, to within a tick's step.
        const double quarter = c.ticks * c.interval / 4;
        Steps(static_cast<int>(std::floor(quarter / kFrame)));
        const double step = static_cast<double>(c.points) / c.ticks;
        const double ticksDone = std::floor(runtime.time().time() > 0 ? quarter / c.interval : 0);
        EXPECT_NEAR(std::stoi(text->text()), ticksDone * step, 2 * step + 1) << c.type << " " << c.points;
        EXPECT_LT(std::stoi(text->text()), c.points);
        Steps(static_cast<int>(std::ceil(3 * quarter / kFrame)) + 2);
        EXPECT_EQ(text->text(), std::to_string(c.points)) << c.type << " " << c.points;
        EXPECT_FALSE(game->isAnimating);
    }
}

}  // namespace
}  // namespace scene_test
