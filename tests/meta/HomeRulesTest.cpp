// The home screens' decisions: the heart timer text, what the start button
// does, and the puzzle at a level (a level past the place's list has none).
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "data/PlaceInfo.h"
#include "meta/home/HomeRules.h"

namespace {

using qx::HomeRules;
using Start = qx::HomeRules::Start;

// Checks the home screen's decisions as plain functions: flags, counts and a place go in, and a
// text, a start action or a puzzle number comes out. Nothing is kept between calls, so the tests
// are independent. Several rows set more than one condition at once, and these fix which condition
// wins.
TEST(HomeRules, TheTimerShowsFeverThenFullThenTheNextHeart) {
    struct Case {
        bool fever;
        int feverLeft;
        bool full;
        int heartLeft;
        const char* text;
    };
    // 1799 seconds are 29 minutes and 59 seconds. The first row is in fever with full hearts and
    // expects the fever time, and a negative remainder reads as 0:00.
    const std::vector<Case> cases = {
        {true, 1799, true, 0, "29:59"}, {false, 0, true, 100, "FULL"},  {false, 0, false, 2399, "39:59"},
        {false, 0, false, 65, "1:05"},  {false, 0, false, 0, "0:00"},   {false, 0, false, -30, "0:00"},
        {true, 7, false, 100, "0:07"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HomeRules::TimerText(c.fever, c.feverLeft, c.full, c.heartLeft), c.text);
}

TEST(HomeRules, TheStartButtonChecksTheScheduleThePlaceAndTheHearts) {
    struct Case {
        bool allClear, placeDone;
        int hearts;
        bool fever;
        Start start;
    };
    // A finished place wins over missing hearts, as the last row shows with 0 hearts. Fever lets a
    // player start with none, and a negative count is treated like 0.
    const std::vector<Case> cases = {
        {true, true, 5, false, Start::AllClear},  {false, true, 5, false, Start::PlaceDone},
        {false, false, 0, false, Start::HeartLack}, {false, false, 0, true, Start::Play},
        {false, false, 1, false, Start::Play},    {false, false, -2, false, Start::HeartLack},
        {false, true, 0, false, Start::PlaceDone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HomeRules::ChooseStart(c.allClear, c.placeDone, c.hearts, c.fever), c.start)
            << c.allClear << c.placeDone << " hearts " << c.hearts << " fever " << c.fever;
}

TEST(HomeRules, APuzzleLevelOutsideThePlaceFindsNoPuzzle) {
    qx::PlaceInfo place;
    place.puzzles = {101, 102, 103};
    struct Case {
        int level;
        std::optional<int> puzzle;
    };
    // Levels count from 1, so level 3 is the third entry, 103. INT_MIN is included because taking
    // 1 from it would overflow, so the range has to be checked before the level becomes an index.
    const std::vector<Case> cases = {{1, 101}, {3, 103},        {4, std::nullopt},      {0, std::nullopt},
                                     {-1, std::nullopt},          {INT_MAX, std::nullopt}, {INT_MIN, std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(HomeRules::PuzzleAt(place, c.level), c.puzzle) << c.level;
    EXPECT_EQ(HomeRules::PuzzleAt(qx::PlaceInfo{}, 1), std::nullopt);
}

// With both flags set there is no value at all, which tells the caller something different from a
// text that is blank.
TEST(HomeRules, TheNormalHomesStartButtonShowsTheLevelClearOrNothing) {
    EXPECT_EQ(HomeRules::StartButtonText(false, false, "1-3"), "1-3");
    EXPECT_EQ(HomeRules::StartButtonText(false, true, "1-3"), "      CLEAR!");
    EXPECT_EQ(HomeRules::StartButtonText(true, true, "1-3"), std::nullopt);
}

}  // namespace
