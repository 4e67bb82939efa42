/*
 * Checks the text side of the generator queries: a board is parsed from 64 digits, measured or
 * searched, and the answer is written as JSON, with floats in the shortest text that reads back
 * unchanged. Parsing bad text gives an empty optional, so a result is asserted before it is used.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "GridText.h"
#include "puzzle/generator/GeneratorQueries.h"

namespace {

TEST(FormatFloatTest, ShortestTextThatReadsBackExactly) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {{-9.0f, "-9"},     {0.5f, "0.5"},    {1.01f, "1.01"},
                          {-3.99f, "-3.99"}, {0.0f, "0"},      {3.0400002f, "3.0400002"},
                          {-10.0f, "-10"},   {1e-7f, "1e-07"}, {123456792.0f, "123456792"}};
    for (const Case& c : cases) EXPECT_EQ(qx::FormatFloat(c.value), c.text);

    // Every value survives the round trip, to the bit.
    uint32_t bits = 0x3F8147AEu;
    for (int i = 0; i < 5000; ++i) {
        bits = bits * 1664525u + 1013904223u;
        float f;
        std::memcpy(&f, &bits, sizeof f);
        // The bit patterns can also be infinities or NaN; a NaN is not equal to itself and would
        // fail the comparison.
        if (!std::isfinite(f)) continue;
        EXPECT_EQ(std::strtof(qx::FormatFloat(f).c_str(), nullptr), f) << bits;
    }
}

TEST(GeneratorQueriesTest, ScoreAnswerNamesTheThreeMeasures) {
    const auto board = qx::ParseWorkingGrid(
        "22222222"
        "00000000"
        "00000000"
        "00000000"
        "00000000"
        "00000000"
        "00000000"
        "00000000");
    ASSERT_TRUE(board);
    // Under a chosen row each cell gains 1 and loses 1 below; the right end loses one more.
    EXPECT_EQ(qx::ToJson(qx::ScorePlacement(*board, 12, 1, 0)),
              R"({"calcScore":-1,"checkPlanes":4,"checkLine":0.5})");
    // On row 0 the piece covers chosen cells, so two measures answer -10, while checkLine does not
    // test the fit and still counts the full row.
    EXPECT_EQ(qx::ToJson(qx::ScorePlacement(*board, 12, 0, 0)),
              R"({"calcScore":-10,"checkPlanes":-10,"checkLine":0.5})");
}

TEST(GeneratorQueriesTest, SearchAnswerGivesTheWinnerOrNull) {
    EXPECT_EQ(qx::ToJson(qx::SearchWinner(qx::testing::kEmpty)),
              R"({"id":11,"row":0,"col":0,"score":-4})");
    // Without a winner the answer has the id key alone, so a reader must test it for null before
    // asking for a row.
    EXPECT_EQ(qx::ToJson(qx::SearchWinner(qx::testing::IsolatedHoles())), R"({"id":null})");
}

TEST(WorkingGridTest, ParsesOnly64DigitsFrom0To3) {
    const std::string valid = "0123" + std::string(60, '0');
    const auto grid = qx::ParseWorkingGrid(valid);
    ASSERT_TRUE(grid);
    EXPECT_EQ((*grid)[0][3], 3);
    EXPECT_EQ(qx::FormatWorkingGrid(*grid), valid);
    // The text with -1 has 64 characters, so its length is right and the sign alone rejects it.
    for (const std::string& bad :
         {std::string(63, '0'), std::string(65, '0'), "4" + std::string(63, '0'),
          "x" + std::string(63, '0'), "-1" + std::string(62, '0'), std::string()})
        EXPECT_FALSE(qx::ParseWorkingGrid(bad)) << bad;
}

}  // namespace
