/*
 * Table tests that turn level text into data: map strings into cell-to-value maps, goal strings
 * into the goal and targets of a LevelDef, and fixed keys into built-in levels. Each row streams
 * its text into the check, so a failure names its input.
 */
#include <gtest/gtest.h>

#include "puzzle/LevelDef.h"

namespace qx {
namespace {

TEST(LevelStringsTest, MapStringsDecodeSkippingMalformedEntries) {
    struct Case {
        const char* text;
        std::map<int, int> expected;
    };
    const Case cases[] = {
        {"0:11, 9:3,63:17 ", {{0, 11}, {9, 3}, {63, 17}}},
        {"5:11,5:12", {{5, 11}}},  // the first occurrence wins
        {"x:1,7", {}},
        {"", {}},
        {"1:2:3,4:,:5,2:-1,3:+12", {{2, -1}, {3, 12}}},
        {"0:99999999999,1:13", {{1, 13}}},  // out of int range
    };
    for (const Case& c : cases) EXPECT_EQ(LevelStrings::DecodeMap(c.text), c.expected) << c.text;
}

TEST(LevelStringsTest, GoalStringsDecodeByType) {
    struct Case {
        const char* text;
        int type;
        std::vector<int> goal, targets;
    };
    // Type 1 puts a 0 in front of the parsed numbers unless the text is empty. Targets are the
    // indices of the nonzero goals: for type 1, "10,,20" loses its gap, becomes {0, 10, 20} and
    // gives {1, 2}.
    const Case cases[] = {
        {"10,,20", 0, {10, 20}, {0, 1}},
        {"10,,20", 1, {0, 10, 20}, {1, 2}},
        {"5,0,3,0,0,0", 1, {0, 5, 0, 3, 0, 0, 0}, {1, 3}},
        {"2000,1,0,1,30", 2, {2000, 1, 0, 1, 30}, {0, 1, 3, 4}},
        {"", 1, {}, {}},
        {"0,0", 1, {0, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        const LevelDef level = LevelDef::FromStrings(1, c.type, "", c.text);
        EXPECT_EQ(level.goal, c.goal) << c.text << " type " << c.type;
        EXPECT_EQ(level.targets, c.targets) << c.text << " type " << c.type;
        EXPECT_EQ(level.goalNum, static_cast<int>(c.targets.size()));
    }
}

TEST(LevelStringsTest, BuiltInLevels) {
    LevelDef level;
    ASSERT_TRUE(LevelDef::FindBuiltIn(-1, level));
    EXPECT_EQ(level.type, -1);
    EXPECT_EQ(level.goal, (std::vector<int>{0, 3, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(level.mapInfo.empty());
    // The same object is filled again, so a goal left over from level -1 would fail here.
    ASSERT_TRUE(LevelDef::FindBuiltIn(9999, level));
    EXPECT_EQ(level.type, 99);
    EXPECT_EQ(level.goal, (std::vector<int>{0}));
    EXPECT_FALSE(LevelDef::FindBuiltIn(12, level));
}

}  // namespace
}  // namespace qx
