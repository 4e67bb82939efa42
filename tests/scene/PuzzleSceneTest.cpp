/*
 * Drives the puzzle scene with a simulated pointer and checks what a drag does to the pieces, the
 * board and the score. Load has to come first, since it builds the scene and sets game and board,
 * which the other helpers read. A drop then takes two calls: a hold, which presses a piece, moves
 * it and leaves the pointer down, and Release. Between the two the tests look at the preview or
 * bring up a guard. Two suites repeat their bodies on several screen shapes.
 */
#include <gtest/gtest.h>

#include "PuzzleSceneFixture.h"
#include "puzzle/LevelDef.h"
#include "ui/Text.h"

namespace scene_test {
namespace {

using qx::BlockBehavior;
using qx::LevelDef;
using qx::PuzzleLaunch;

PuzzleLaunch Ranking(int seed = 11) {
    PuzzleLaunch launch;
    launch.randomSeed = seed;
    return launch;
}

struct ScreenCase {
    int width, height;
    float ratio;
};

class PuzzleDragTest : public ::testing::TestWithParam<ScreenCase>, public PuzzleSceneFixture {
  protected:
    void SetUp() override { Load(GetParam().width, GetParam().height, Ranking()); }
};

// The bottom row is filled except where the piece in slot 0 will land, so
// dropping it there completes exactly that row.
TEST_P(PuzzleDragTest, DraggedPieceIsDroppedClearsItsLineAndScores) {
    BlockBehavior* piece = Slot(0);
    ASSERT_NE(piece, nullptr);
    // Copied, because the shape is still needed after Release, when the piece itself is gone.
    const std::vector<int> shape = piece->blockShape;
    const auto [row, col] = BottomLeftAnchor(shape);
    std::vector<bool> covered(8, false);
    // An offset v holds a row and a column of a grid five wide: 7 is row 1, column 2. For the
    // shape {1, 6} the anchor is (6, -1), so its cells land on (6, 0) and (7, 0), and column 0 is
    // left open for it in the bottom row.
    for (int v : shape)
        if (row + v / 5 == 7) covered[col + v % 5] = true;
    for (int c = 0; c < 8; ++c)
        if (!covered[c]) Fill(7, c);
    int sfxPut = 0;
    qx::EventHandler::Get().playSFX.Subscribe(
        nullptr, [&](qx::SFX s) { sfxPut += static_cast<int>(s) == BlockBehavior::kSfxPutBlock; });

    HoldAnchored(*piece, row, col);
    // Held over the board: every piece cell hovers its own cell, the drop
    // would clear the bottom row, and that row shows the clear preview.
    EXPECT_EQ(piece->state, 1);
    EXPECT_EQ(static_cast<int>(board->collidingBlocks.size()), piece->blockNum());
    EXPECT_TRUE(board->canLineClear);
    // The whole row is checked, so the cells filled beforehand must take on the piece's preview
    // colour too, not just those under the piece.
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(Cell(7, c)->sr_block.sprite, piece->colorNum + 8) << "column " << c;
    // The tens of position count rows from one, so 8 stands for board row 7; cells of the piece
    // above that row must stay unlit.
    for (qx::SoleBlock* cell : piece->cells())
        EXPECT_EQ(cell->lit, cell->position / 10 == 8) << "cell at " << cell->position;

    const engine::Ref<BlockBehavior> held(piece);
    Release();
    EXPECT_FALSE(held) << "the dropped piece leaves the scene";
    EXPECT_EQ(sfxPut, 1);
    for (int c = 0; c < 8; ++c) EXPECT_EQ(board->GetMapState(7, c), 0) << "column " << c;
    // Nothing falls after a clear: with the shape {1, 6} the cell at (6, 0) must still be found
    // there, although the row below it is now empty.
    for (int v : shape) {
        const int r = row + v / 5, c = col + v % 5;
        if (r != 7) {
            EXPECT_EQ(board->GetMapState(r, c), 1) << r << "," << c;
        }
    }
    EXPECT_GT(game->currScore(), 0);
    EXPECT_TRUE(board->collidingBlocks.empty());
}

TEST_P(PuzzleDragTest, ReleaseOverAnOccupiedCellReturnsThePieceAndLeavesTheBoard) {
    BlockBehavior* piece = Slot(1);
    ASSERT_NE(piece, nullptr);
    // The filled cell is chosen to lie under the piece's first cell. With v0 = 7 that is (3, 4),
    // and holding the piece there is the same as anchoring it at (2, 2).
    const int v0 = piece->blockShape[0];
    const int row = 2, col = 2;  // the first cell lands on (2 + v0 / 5, 2 + v0 % 5)
    const int blockedRow = row + v0 / 5, blockedCol = col + v0 % 5;
    Fill(blockedRow, blockedCol);
    const auto before = board->CopyMapState();

    HoldOver(*piece, blockedRow, blockedCol);
    EXPECT_LT(static_cast<int>(board->collidingBlocks.size()), piece->blockNum());
    // The occupied cell keeps its own look: no half-transparent preview.
    EXPECT_EQ(Cell(blockedRow, blockedCol)->sr_block.sprite, 1);
    EXPECT_FLOAT_EQ(Cell(blockedRow, blockedCol)->sr_block.color.a, 1);

    Release();
    Steps(2);
    EXPECT_FALSE(piece->gameObject().isDestroyPending());
    EXPECT_EQ(piece->state, 0);
    EXPECT_EQ(piece->transform().position(), piece->initPos);
    EXPECT_FLOAT_EQ(piece->transform().localScale.x, piece->sratio);
    EXPECT_EQ(board->CopyMapState(), before);
    EXPECT_TRUE(board->collidingBlocks.empty());
    EXPECT_EQ(game->currScore(), 0);
}

INSTANTIATE_TEST_SUITE_P(Phones, PuzzleDragTest,
                         ::testing::Values(ScreenCase{1080, 1920, 7}, ScreenCase{1080, 2400, 6}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

class PuzzleSceneTest : public ::testing::Test, public PuzzleSceneFixture {};

TEST_F(PuzzleSceneTest, DragIsIgnoredAfterTheLevelIsCleared) {
    // A score goal of one point: the first drop clears the level.
    PuzzleLaunch launch = Ranking();
    launch.level = 4321;
    launch.inlineLevel = LevelDef::FromStrings(4321, 0, "", "1");
    Load(1080, 1920, launch);
    BlockBehavior* first = Slot(0);
    ASSERT_NE(first, nullptr);
    HoldAnchored(*first, 0, 0);
    Release();
    Steps(5);
    ASSERT_TRUE(game->fin);
    // The clear popup covers the board; hide it and its guard to reach the pieces.
    Steps(60);
    engine::GameObject* popup = runtime.scene().Find("Canvas/Popup_puzzleClear");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->activeSelf());
    popup->SetActive(false);
    runtime.scene().Find("Canvas/TouchGuard_2")->SetActive(false);

    // Slot 1 was not dropped, so it still holds a piece. With the popup and its guard hidden, only
    // the finished game can be the reason why the drag is ignored.
    BlockBehavior* next = Slot(1);
    ASSERT_NE(next, nullptr);
    const engine::Vec3 rest = next->transform().position();
    HoldAnchored(*next, 2, 2);
    EXPECT_EQ(next->transform().position(), rest);
    EXPECT_FALSE(next->picked);
    Release();
    Steps(2);
    EXPECT_FALSE(next->gameObject().isDestroyPending());
    EXPECT_EQ(next->transform().position(), next->initPos);
}

TEST_F(PuzzleSceneTest, AllButTheVerticalFiveFloatTwoHundredPixelsAboveTheFinger) {
    Load(1080, 1920, Ranking());
    const engine::Camera* camera = engine::Camera::main();
    const struct {
        int shapeId;
        float pixels;
    } cases[] = {{15, 300}, {14, 200}, {13, 200}, {1, 200}};
    for (const auto& c : cases) {
        BlockBehavior* piece = BlockBehavior::Create(c.shapeId, {0, 0, 0}, false);
        ASSERT_NE(piece, nullptr);
        const engine::Vec2 finger{300, 500};
        // Projected back to the screen because the lift is measured in pixels: with the finger at
        // y 500, shape 15 has to appear at 800 and the others at 700.
        const engine::Vec3 at = camera->WorldToScreenPoint(piece->FloatPosition(finger));
        EXPECT_NEAR(at.x, finger.x, 1e-3) << "shape " << c.shapeId;
        EXPECT_NEAR(at.y - finger.y, c.pixels, 1e-2) << "shape " << c.shapeId;
    }
}

TEST_F(PuzzleSceneTest, PressOverAnInterfaceElementIsIgnored) {
    Load(1080, 1920, Ranking());
    runtime.scene().Find("Canvas/TouchGuard_2")->SetActive(true);
    BlockBehavior* piece = Slot(0);
    ASSERT_NE(piece, nullptr);
    HoldOver(*piece, 0, 0);
    EXPECT_EQ(piece->state, 0);
    EXPECT_EQ(piece->transform().position(), piece->initPos);
    EXPECT_TRUE(board->collidingBlocks.empty());
}

// A release that lands on an interface element ends the hold but never drops.
TEST_F(PuzzleSceneTest, ReleaseOverAnInterfaceElementSendsThePieceBack) {
    Load(1080, 1920, Ranking());
    BlockBehavior* piece = Slot(2);
    ASSERT_NE(piece, nullptr);
    HoldAnchored(*piece, 2, 2);
    // Shows that the drop would be accepted here, so the guard alone explains the return. The
    // guard comes up only after the hold, since a press under it would not pick up the piece at
    // all.
    ASSERT_TRUE(board->CanPlaceBlockOnMap());
    runtime.scene().Find("Canvas/TouchGuard_2")->SetActive(true);
    Release();
    Steps(2);
    EXPECT_FALSE(piece->gameObject().isDestroyPending());
    EXPECT_EQ(piece->state, 0);
    EXPECT_EQ(piece->transform().position(), piece->initPos);
    EXPECT_TRUE(board->collidingBlocks.empty());
    EXPECT_TRUE(board->IsNothingOnMap());
    EXPECT_EQ(game->currScore(), 0);
}

struct ScaleCase {
    int width, height;
    // ratio scales the board and a dragged piece, popScale a piece in its slot after loading,
    // restScale one that was dragged and sent back.
    float ratio, popScale, restScale;
};

class PuzzleScaleTest : public ::testing::TestWithParam<ScaleCase>, public PuzzleSceneFixture {};

TEST_P(PuzzleScaleTest, ScreenShapeSetsBoardFrameAndPieceScales) {
    const ScaleCase c = GetParam();
    Load(c.width, c.height, Ranking());
    EXPECT_FLOAT_EQ(game->ratio(), c.ratio);
    auto& scene = runtime.scene();
    EXPECT_FLOAT_EQ(scene.Find("Map")->transform().localScale.x, c.ratio);
    EXPECT_FLOAT_EQ(scene.Find("MapSquare")->transform().localScale.x, c.ratio * 4.6f);

    BlockBehavior* piece = Slot(0);
    ASSERT_NE(piece, nullptr);
    EXPECT_NEAR(piece->transform().localScale.x, c.popScale, 1e-4);
    HoldOver(*piece, 0, 0);
    EXPECT_FLOAT_EQ(piece->transform().localScale.x, c.ratio);
    // Released away from the board, it goes back to rest.
    Pointer(engine::Input::PointerAction::Move, ScreenOf(piece->initPos));
    // Gives the trigger areas time to notice that the piece has left the board before the release
    // decides on a drop.
    Steps(2);
    Release();
    EXPECT_FLOAT_EQ(piece->transform().localScale.x, c.restScale);
}

// At width 1080, 240 more pixels of height take 0.5 off the ratio: 7 at 1920, 6.5 at 2160, 6 at
// 2400.
INSTANTIATE_TEST_SUITE_P(
    Screens, PuzzleScaleTest,
    ::testing::Values(ScaleCase{1080, 1920, 7, 3.2f, 3.2f}, ScaleCase{1080, 2160, 6.5f, 3.2f, 3.2f},
                      ScaleCase{1080, 2400, 6, 3.5f, 3}, ScaleCase{1080, 2640, 5.5f, 3.5f, 3},
                      ScaleCase{1536, 2048, 7.5f, 3.0f, 3.5f}),
    [](const auto& info) {
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

}  // namespace
}  // namespace scene_test
