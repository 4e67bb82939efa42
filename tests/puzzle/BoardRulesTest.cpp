/*
 * Exercises the rules of the 8 x 8 board: which lines are full, what a clear removes and reports,
 * where pieces fit and how cells look while a piece hovers. Cells are numbered row * 8 + column.
 * Drop runs a whole placement, while Hover stops before the release so that lines, previews and
 * score positions can be read first. A clear depends on the set of hovered cells, so tests that
 * call its steps by hand also empty that set.
 */
#include <set>

#include "PuzzleFixture.h"
#include "puzzle/BlockShapes.h"
#include "puzzle/SoleBlock.h"

namespace qx::test {
namespace {

using BoardRulesTest = BoardFixture;

TEST_F(BoardRulesTest, FullLinesComeRowsFirstThenColumnsInAscendingOrder) {
    // A vertical four down column 7 from row 2 completes rows 2 and 5 and column 7.
    Fill(Join({RowCells(2, 0, 6), RowCells(5, 0, 6), ColumnCells(7, 0, 1), ColumnCells(7, 6, 7)}));
    ASSERT_TRUE(Drop(13, 2, 7).ok);
    // Row r is coded as (r + 1) * 10 and column c as c + 1, so rows 2 and 5 give 30 and 60 and
    // column 7 gives 8.
    EXPECT_EQ(lastLines, (std::vector<int>{30, 60, 8}));
    EXPECT_TRUE(board->IsNothingOnMap());  // every filled cell lay on those lines
    for (int c = 0; c < 8; ++c) EXPECT_EQ(board->GetMapState(2, c), 0) << c;
}

TEST_F(BoardRulesTest, RowAndColumnThroughOneCellClearFifteenCellsOnce) {
    // The piece at row 3, column 7 completes both lines. Cell 0 lies on neither and must not be
    // among the cleared cells.
    Fill(Join({RowCells(3, 0, 6), ColumnCells(7, 0, 2), ColumnCells(7, 4, 7), {0}}));
    std::vector<int> lines;
    ASSERT_TRUE(DropDriver::Hover(*board, *BlockBehavior::Create(1, {}, false), 3, 7).ok);
    ASSERT_TRUE(board->IsLineClear(lines));
    EXPECT_EQ(lines, (std::vector<int>{40, 8}));
    const auto cleared = board->GetClearedBlocks(lines);
    // Eight cells a line less the shared one: 8 + 8 - 1 = 15.
    EXPECT_EQ(cleared.size(), 15u);
    std::vector<int> names;
    for (MapBlock* cell : cleared) names.push_back(cell->blockName);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(std::set<int>(names.begin(), names.end()).size(), 15u);
}

TEST_F(BoardRulesTest, CheckAvailableOnEmptyBoardAndOnOneTwoByTwoHole) {
    for (int id = BlockShapes::kFirstId; id <= BlockShapes::kLastId; ++id)
        EXPECT_TRUE(board->checkAvailable(BlockShapes::GetBlockShape(id))) << id;

    std::vector<int> filled;
    // Leaves the cells 27, 28, 35 and 36 open.
    for (int idx = 0; idx < 64; ++idx)
        if (!((idx / 8 == 3 || idx / 8 == 4) && (idx % 8 == 3 || idx % 8 == 4)))
            filled.push_back(idx);
    Fill(filled);
    // Shapes that fit in two rows by two columns, from the single cell (1) to the full square
    // (11).
    const std::set<int> fitting = {1, 2, 3, 4, 5, 11, 20, 21, 22, 23};
    for (int id = BlockShapes::kFirstId; id <= BlockShapes::kLastId; ++id)
        EXPECT_EQ(board->checkAvailable(BlockShapes::GetBlockShape(id)), fitting.count(id) == 1)
            << id;
}

TEST_F(BoardRulesTest, PartlyBlockedPieceNeverJoinsTheHoverSetInFull) {
    Fill({9});
    BlockBehavior* piece = BlockBehavior::Create(11, {}, false);
    board->SetCurrPickedBlock(piece);
    // State 1 means held and 0 released; the step further down acts on the release.
    piece->state = 1;
    // Square over cells 0, 1, 8, 9 where 9 is filled: only three cells hover.
    const int cells[] = {0, 1, 8, 9};
    for (int i = 0; i < 4; ++i) board->mapBlocks[cells[i]]->OnPieceCellEnter(*piece->cells()[i]);
    EXPECT_EQ(board->collidingBlocks.size(), 3u);
    EXPECT_FALSE(board->CanPlaceBlockOnMap());
    EXPECT_EQ(board->mapBlocks[9]->sr_block.color.a, 1.0f);  // never a preview
    piece->state = 0;
    // A released piece with an incomplete hover set is not placed, so its cells keep state 3 and
    // the piece lives on.
    runtime->Step(1.0f / 60);
    EXPECT_EQ(board->GetMapState(0, 0), 3);  // still hovering, not dropped
    EXPECT_FALSE(piece->gameObject().isDestroyPending());

    // The square is two columns wide, so from column 7 it reaches column 8.
    const auto refused = DropDriver::Hover(*board, *BlockBehavior::Create(11, {}, false), 0, 7);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.error, "cell (0, 8) is off the board");
}

TEST_F(BoardRulesTest, PerfectOnlyWhenTheDropEmptiesTheBoard) {
    struct Case {
        bool extraBlock;  // a block outside the cleared row
        bool perfect;
    };
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        // Empties the board left by the previous case.
        for (MapBlock* cell : board->mapBlocks) cell->SetColor(-1);
        std::vector<int> cells = RowCells(0, 0, 6);
        if (c.extraBlock) cells.push_back(63);
        Fill(cells);
        ASSERT_TRUE(DropDriver::Hover(*board, *BlockBehavior::Create(1, {}, false), 0, 7).ok);
        std::vector<int> lines;
        board->IsLineClear(lines);
        // The steps of a drop made by hand: lines are found while the piece hovers, its cells are
        // painted, then the lines are cleared.
        board->PaintPlacedBlocks();
        std::vector<engine::Vec3> positions;
        engine::Vec2 at;
        // Starts as the wrong answer, so LineClear has to write the flag for the check to pass.
        bool perfect = !c.perfect;
        board->LineClear(lines, positions, at, perfect);
        board->collidingBlocks.clear();
        EXPECT_EQ(perfect, c.perfect) << c.extraBlock;
    }
}

TEST_F(BoardRulesTest, LockedCellsNeitherFillLinesNorLetTheBoardBeEmpty) {
    Fill(RowCells(0, 0, 6));
    // State 4 is a locked cell and 3 a hovered one. A hovered cell counts towards a full row, a
    // locked one does not.
    board->SetMapState(*board->mapBlocks[7], 4);
    std::vector<int> lines;
    EXPECT_FALSE(board->IsLineClear(lines));
    board->SetMapState(*board->mapBlocks[7], 3);
    EXPECT_TRUE(board->IsLineClear(lines));
    for (int idx = 0; idx < 64; ++idx)
        board->SetMapState(*board->mapBlocks[idx], idx == 20 ? 4 : 0);
    EXPECT_FALSE(board->IsNothingOnMap());
}

TEST_F(BoardRulesTest, ClearReportsRemovedTargetsInCellOrderEvenWhenNone) {
    std::vector<std::vector<engine::Vec3>> reports;
    EventHandler::Get().onDestroyTarget.Subscribe(
        [&](const std::vector<engine::Vec3>& list) { reports.push_back(list); });
    // Row 0: targets of kind 5 at column 4 and kind 2 at column 1.
    board->InitMapInfo({{0, 11}, {1, 2}, {2, 11}, {3, 11}, {4, 5}, {5, 11}, {6, 11}, {8, 11}});
    board->InitMapState();
    ASSERT_TRUE(Drop(1, 0, 7).ok);
    ASSERT_EQ(reports.size(), 1u);
    ASSERT_EQ(reports[0].size(), 2u);
    // z carries the target kind, while x and y carry the position of the cell.
    EXPECT_EQ(reports[0][0].z, 2);
    EXPECT_EQ(reports[0][1].z, 5);
    EXPECT_EQ(reports[0][0].x, board->GetMapBlockPos(1).x);
    EXPECT_EQ(reports[0][1].y, board->GetMapBlockPos(4).y);
    EXPECT_EQ(board->mapBlocks[1]->target, -1);

    ASSERT_TRUE(Drop(1, 7, 0).ok);  // no line: no report
    EXPECT_EQ(reports.size(), 1u);
    Fill(RowCells(5, 0, 6));
    ASSERT_TRUE(Drop(1, 5, 7).ok);
    ASSERT_EQ(reports.size(), 2u);
    // This row held no targets, yet its clear is still reported, with an empty list.
    EXPECT_TRUE(reports[1].empty());
}

TEST_F(BoardRulesTest, DroppedCellsTakeThePieceLookAndBounce) {
    ASSERT_TRUE(Drop(2, 6, 0, /*colour*/ 4, /*target*/ 3).ok);
    // Row 6, column 0 is cell 6 * 8 + 0 = 48; the second cell of the piece is 49.
    MapBlock* targetCell = board->mapBlocks[48];
    MapBlock* plainCell = board->mapBlocks[49];
    EXPECT_EQ(targetCell->target, 3);
    EXPECT_EQ(targetCell->sr_block.sprite, 0);
    EXPECT_EQ(targetCell->sr_target.sprite, 3);
    EXPECT_TRUE(targetCell->sr_target.visible);
    // A plain filled cell has target 0, whereas an emptied one has -1.
    EXPECT_EQ(plainCell->target, 0);
    EXPECT_EQ(plainCell->sr_block.sprite, 4);
    EXPECT_EQ(plainCell->colorNum, 4);
    EXPECT_FALSE(plainCell->sr_target.visible);
    EXPECT_EQ(board->GetMapState(6, 0), 1);
    EXPECT_TRUE(board->collidingBlocks.empty());

    // 0.9 of the size after 0.05 s, back to full after 0.025 s more.
    const float frame = 0.025f;
    runtime->Step(frame);
    runtime->Step(frame);
    EXPECT_NEAR(plainCell->transform().localScale.x, 0.9f, 1e-5);
    runtime->Step(frame);
    EXPECT_NEAR(plainCell->transform().localScale.x, 1.0f, 1e-5);
    EXPECT_FALSE(plainCell->isPlayingPlaceAnimation());
}

TEST_F(BoardRulesTest, SetColorAppliesCellValueCodes) {
    struct Case {
        int value;
        // An icon of -1 stands for a hidden target sprite.
        int target, sprite, icon;
        bool colored;
        float alpha;
    };
    const Case cases[] = {
        {4, 4, 0, 4, true, 1},
        {13, 0, 3, -1, true, 1},
        {-1, -1, -1, -1, false, 0},
        {9, -1, -1, -1, false, 0},  // outside the codes: nothing changes
    };
    for (const Case& c : cases) {
        MapBlock* cell = board->mapBlocks[10];
        // Starting from an emptied cell lets the ignored value 9 show up as the unchanged empty
        // look.
        cell->SetColor(-1);
        cell->SetColor(c.value);
        EXPECT_EQ(cell->target, c.target) << c.value;
        EXPECT_EQ(cell->sr_block.sprite, c.sprite) << c.value;
        EXPECT_EQ(cell->sr_target.visible, c.icon != -1) << c.value;
        if (c.icon != -1) {
            EXPECT_EQ(cell->sr_target.sprite, c.icon) << c.value;
        }
        EXPECT_EQ(cell->colored, c.colored) << c.value;
        EXPECT_EQ(cell->sr_block.color.a, c.alpha) << c.value;
    }
}

TEST_F(BoardRulesTest, PreviewsWhileHeldAndLightsThePieceCellsOnLines) {
    Fill(RowCells(0, 2, 7));
    // Cell 5 of the filled row becomes a target of kind 3, so that both looks are previewed.
    board->InitMapInfo({{5, 3}});  // a target block in the row
    board->InitMapState();
    BlockBehavior* piece = BlockBehavior::Create(2, {}, false);
    piece->PaintBlock(5);
    ASSERT_TRUE(DropDriver::Hover(*board, *piece, 0, 0).ok);
    runtime->Step(1.0f / 60);  // still held: previews only

    MapBlock* hovered = board->mapBlocks[0];
    // The piece has colour 5 and its line preview is sprite 13, which the filled plain cells of
    // the row take too. Hovered cells stay at half alpha.
    EXPECT_EQ(hovered->sr_block.sprite, 13);  // placement preview, then clear preview
    EXPECT_EQ(hovered->sr_block.color.a, 0.5f);
    EXPECT_EQ(board->mapBlocks[2]->sr_block.sprite, 13);
    EXPECT_EQ(board->mapBlocks[2]->sr_block.color.a, 1.0f);
    EXPECT_EQ(board->mapBlocks[5]->sr_block.sprite, 8);   // highlighted target base
    EXPECT_EQ(board->mapBlocks[8]->sr_block.sprite, -1);  // off the line: its own look
    EXPECT_EQ(board->GetMapState(0, 0), 3);
    for (SoleBlock* cell : piece->cells()) {
        EXPECT_TRUE(cell->lit);
        EXPECT_EQ(cell->sr_block.sprite, 13);
    }
    EXPECT_TRUE(board->canLineClear);

    DropDriver::Release(*piece);
    runtime->Step(1.0f / 60);
    EXPECT_EQ(board->mapBlocks[2]->target, -1);  // the row went
    EXPECT_EQ(board->GetMapState(0, 0), 0);
}

TEST_F(BoardRulesTest, ScoreEffectPositionAndLineDescriptors) {
    // A horizontal three inside the row it completes: the average of its cells.
    Fill(RowCells(4, 0, 4));
    // The three covers cells 37, 38 and 39, whose average is the middle cell, 38.
    ASSERT_TRUE(DropDriver::Hover(*board, *BlockBehavior::Create(7, {}, false), 4, 5).ok);
    std::vector<int> lines;
    board->IsLineClear(lines);
    engine::Vec2 at = board->GetScoreEffectPos(lines);
    EXPECT_FLOAT_EQ(at.x, board->GetMapBlockPos(38).x);
    EXPECT_FLOAT_EQ(at.y, board->GetMapBlockPos(38).y);
    // Walks a copy, because SetCollidingBlock(false) takes cells out of the list being read.
    for (auto* cell : std::vector<MapBlock*>(board->collidingBlocks))
        board->SetCollidingBlock(*cell, false);

    // Two lines through one cell of an L at the corner: that cell, x clamped.
    for (MapBlock* cell : board->mapBlocks) cell->SetColor(-1);
    Fill(Join({RowCells(0, 1, 7), ColumnCells(0, 1, 7)}));
    ASSERT_TRUE(DropDriver::Hover(*board, *BlockBehavior::Create(1, {}, false), 0, 0).ok);
    // lines still holds the result for row 4; the exact match below means that the call replaces
    // it and does not append.
    board->IsLineClear(lines);
    ASSERT_EQ(lines, (std::vector<int>{10, 1}));
    at = board->GetScoreEffectPos(lines);
    // In column 0 the x is held at the midpoint between the first two columns, while y is left
    // alone.
    EXPECT_FLOAT_EQ(at.x, (board->GetMapBlockPos(0).x + board->GetMapBlockPos(1).x) / 2);
    EXPECT_FLOAT_EQ(at.y, board->GetMapBlockPos(0).y);

    // A row gives its y with z = 0 and a column its x with z = 1. Code 30 is row 2, which starts
    // at cell 16.
    const auto descriptors = board->GetLinePositionsByPosValue({30, 8});
    ASSERT_EQ(descriptors.size(), 2u);
    EXPECT_EQ(descriptors[0], (engine::Vec3{0, board->GetMapBlockPos(16).y, 0}));
    EXPECT_EQ(descriptors[1], (engine::Vec3{board->GetMapBlockPos(7).x, 0, 1}));

    board->collidingBlocks.clear();
    // With no hovered cells there is nothing to average, so a fixed position comes back, whatever
    // the lines are.
    EXPECT_EQ(board->GetScoreEffectPos(lines), (engine::Vec2{0, 30}));
}

}  // namespace
}  // namespace qx::test
