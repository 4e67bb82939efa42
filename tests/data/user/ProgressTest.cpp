/*
 * Drives the player's progress through UserInfoHandler: puzzle clears and failures, place changes,
 * a new schedule, play time, new blocks and high scores. A test first prepares the record and,
 * where needed, a current place or ranking profile, then calls the handler and compares the
 * record, the UserState flags and in several cases the saved file. The record and the flags are
 * static, so the table tests that depend on a clean start replace them on each turn. Place
 * progress counts from 1, which puts a finished place one past its number of puzzles.
 */
#include <gtest/gtest.h>

#include <climits>

#include "UserTestFixture.h"

using namespace qx;
using qx::testing::UserTest;

namespace {

class ProgressTest : public UserTest {};

// One puzzle clear with the state before and after it. A nextPlaceNo of 0 means that the schedule
// ends with this place.
struct ClearCase {
    const char* name;
    int placeType, puzzleCount, nextPlaceNo;
    int puzzleType;
    int placePuzzleLevel;  // before the clear
    // after the clear
    int expectedLevel, expectedNextWorkIdx, expectedTrophies, expectedCoins, expectedKeys;
    // Finishing a place sets the first flag when another place follows and the second when none
    // does, never both.
    bool placeAllClear, scheduleAllClear;
};

TEST_F(ProgressTest, PuzzleClearAdvancesByPlaceType) {
    using G = GameConstant;
    // Every case starts with 100 coins, no keys or trophies, nextWorkIdx 1, 3 failures.
    const ClearCase cases[] = {
        {"QX colours the next block", G::TYPE_PLACE_QX, 5, 1002, 1, 2, 3, 3, 0, 100, 0, false,
         false},
        {"last QX puzzle gives a trophy and 1000 coins", G::TYPE_PLACE_QX, 5, 1002, 1, 5, 6, 6, 1,
         1100, 0, true, false},
        {"last puzzle of the last place", G::TYPE_PLACE_QX, 5, 0, 1, 5, 6, 6, 1, 1100, 0, false,
         true},
        {"normal place earns a key", G::TYPE_PLACE_NORMAL, 5, 1002, 0, 2, 3, 1, 0, 100, 1, false,
         false},
        {"VJ place only advances", G::TYPE_PLACE_VJ, 24, 1002, 2, 2, 3, 1, 0, 100, 0, false, false},
        {"tutorial changes nothing", G::TYPE_PLACE_NORMAL, 5, 1002, G::TYPENUM_TUTORIAL, 2, 2, 1, 0,
         100, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a new record and cleared flags, the trophies, coins and all-clear flags of one
        // case would leak into the next.
        UserInfo::userInfo = std::make_unique<UserInfo>("user-1");
        UserState::ResetForTest();
        user().coinNum = 100;
        user().failCount = 3;
        user().placePuzzleLevel = c.placePuzzleLevel;
        // Has to follow the replacement of the record, because it also writes currPlaceNum into
        // the current one.
        SetCurrentPlace(c.placeType, c.puzzleCount, c.nextPlaceNo);

        // For the last QX puzzle, level 5 of 5 goes to 6, trophies from 0 to 1 and coins from 100
        // to 1100. In a QX place nextWorkIdx takes the new level, so level 2 moves it from 1
        // straight to 3; in the other places it stays at 1.
        UserInfoHandler::OnPuzzleClear(PuzzleInfo(7, c.puzzleType, "", "0"), DateTime::Now());

        EXPECT_EQ(user().placePuzzleLevel, c.expectedLevel);
        EXPECT_EQ(user().nextWorkIdx, c.expectedNextWorkIdx);
        EXPECT_EQ(user().trophyNum, c.expectedTrophies);
        EXPECT_EQ(user().coinNum, c.expectedCoins);
        EXPECT_EQ(user().keyNum, c.expectedKeys);
        // A clear wipes the failures counted so far, except in the tutorial, which leaves them at
        // 3.
        EXPECT_EQ(user().failCount, c.puzzleType == G::TYPENUM_TUTORIAL ? 3 : 0);
        EXPECT_EQ(UserState::IsPlacePuzzleAllClear_now, c.placeAllClear);
        EXPECT_EQ(UserState::IsPuzzleAllClear_now, c.scheduleAllClear);
        EXPECT_EQ(*SavedRecord(), user());
    }
}

TEST_F(ProgressTest, NewScheduleResetsThePlaceProgressButKeepsTheEconomy) {
    auto& u = user();
    u.coinNum = 1234;
    u.heartNum = 3;
    u.rankTicketNum = 2;
    u.trophyNum = 4;
    u.highScore = 9000;
    u.accumDate = 5;
    u.receivedDailyReward = true;
    u.currPlaceNum = 3;
    u.maximumPlaceNum = 1003;
    u.keyNum = 6;
    u.puzzleLevel = 8;
    u.placePuzzleLevel = 4;
    u.nextWorkIdx = 4;
    u.lastWorkIdx = 3;
    u.solvedWorkId = {"1001_1", "1002_1"};
    u.nextWorkId = {"1003_1"};
    // A full copy taken before the call. Only the fields reassigned below may differ afterwards,
    // so coins, hearts, high score and daily reward have to come through untouched.
    UserInfo expected = u;

    UserInfoHandler::OnScheduleUpdate(7);

    expected.lastScheduleNo = 7;
    expected.currPlaceNum = 1;
    // Back to 1, the value a brand-new record starts with, and not to a place number like the 1003
    // set above.
    expected.maximumPlaceNum = 1;
    expected.keyNum = 0;
    expected.puzzleLevel = 1;
    expected.placePuzzleLevel = 1;
    expected.nextWorkIdx = 1;
    expected.lastWorkIdx = 0;
    expected.solvedWorkId.clear();
    expected.nextWorkId.clear();
    EXPECT_EQ(user(), expected);
    EXPECT_TRUE(UserState::IsNewContents);
    EXPECT_EQ(*SavedRecord(), expected);
}

// The expected counters after one start and one play of 95 seconds in the given mode.
struct PlayCase {
    int typeNum;
    int normalTime, rankTime, normalClicks, rankClicks;
};

TEST_F(ProgressTest, PlayTimeAndStartsCountPerModeAndSkipTheTutorial) {
    const PlayCase cases[] = {
        {GameConstant::TYPENUM_CLASSIC, 0, 95, 0, 1},
        {0, 95, 0, 1, 0},
        {1, 95, 0, 1, 0},
        {GameConstant::TYPENUM_TUTORIAL, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typeNum);
        UserInfo::userInfo = std::make_unique<UserInfo>("user-1");
        // With the old file gone, the record read at the end must have been written during this
        // turn. That holds for the tutorial too, which is saved although it counts nothing.
        fakes.files->Remove(GameConstant::path_userInfo());

        UserInfoHandler::UpdatePuzzleModeClickButton(c.typeNum);
        // The start lies 95 seconds before the present, so the handler adds the difference of 95
        // to the counter of the mode.
        UserInfoHandler::UpdatePuzzleModeTime(c.typeNum, DateTime::Now().AddSeconds(-95));

        EXPECT_EQ(user().normalModePlayTime, c.normalTime);
        EXPECT_EQ(user().rankModePlayTime, c.rankTime);
        EXPECT_EQ(user().normalModeClickButton, c.normalClicks);
        EXPECT_EQ(user().rankModeClickButton, c.rankClicks);
        EXPECT_EQ(*SavedRecord(), user());
    }
}

TEST_F(ProgressTest, PlayTimeFromAnUnreadableStartStopsAtTheMaximum) {
    user().normalModePlayTime = 100;
    // The text cannot be read as a time, and the time elapsed since the resulting start is too
    // long to add to 100. The total stops at INT_MAX instead of wrapping to a negative number.
    UserInfoHandler::UpdatePuzzleModeTime(0, DataProcesser::Get_dateTime_fromServerTime("?"));
    EXPECT_EQ(user().normalModePlayTime, INT_MAX);
}

TEST_F(ProgressTest, NewBlocksAreThoseSinceTheLastShown) {
    user().lastWorkIdx = 2;
    user().nextWorkIdx = 5;
    // The list runs from lastWorkIdx + 1 to nextWorkIdx. The call then moves lastWorkIdx to
    // nextWorkIdx - 1, here 4, so the newest block is still returned by the next call. Only when
    // both are equal is the list empty.
    EXPECT_EQ(UserInfoHandler::GetNewBlocksInfo(), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(user().lastWorkIdx, 4);
    EXPECT_EQ(UserInfoHandler::GetNewBlocksInfo(), std::vector<int>{5});
    user().lastWorkIdx = 5;
    EXPECT_TRUE(UserInfoHandler::GetNewBlocksInfo().empty());
}

TEST_F(ProgressTest, NewBlocksFromADamagedRecordStayBounded) {
    user().lastWorkIdx = 0;
    // Taken literally this asks for the blocks 1 to INT_MAX. The list is cut to its first 1000
    // entries, while lastWorkIdx still moves to one below nextWorkIdx.
    user().nextWorkIdx = INT_MAX;
    const auto blocks = UserInfoHandler::GetNewBlocksInfo();
    ASSERT_EQ(blocks.size(), 1000u);
    EXPECT_EQ(blocks.front(), 1);
    EXPECT_EQ(user().lastWorkIdx, INT_MAX - 1);
}

TEST_F(ProgressTest, PlaceClearMovesToTheNextPlace) {
    SetCurrentPlace(GameConstant::TYPE_PLACE_QX, 5, 1002);
    // The level a place of five puzzles has once its last one is cleared.
    user().placePuzzleLevel = 6;
    UserInfoHandler::OnCurrPlaceClear();
    EXPECT_EQ(user().placePuzzleLevel, 1);
    EXPECT_EQ(user().openedPlaceNum, 1002);
    // currPlaceNum is a position in the schedule and goes from 1 to 2, while openedPlaceNum and
    // maximumPlaceNum take the place number 1002.
    EXPECT_EQ(user().currPlaceNum, 2);
    EXPECT_EQ(user().maximumPlaceNum, 1002);
}

TEST_F(ProgressTest, FailuresCountUpToFiveForPlacePuzzlesOnly) {
    for (int i = 0; i < 7; ++i) UserInfoHandler::OnPuzzleFail(0, DateTime::Now());
    EXPECT_EQ(user().failCount, 5);
    // Starting again from 0 makes a wrongly counted failure visible, which the limit of 5 would
    // hide.
    user().failCount = 0;
    UserInfoHandler::OnPuzzleFail(GameConstant::TYPENUM_CLASSIC, DateTime::Now());
    EXPECT_EQ(user().failCount, 0);
}

TEST_F(ProgressTest, HighScoreBeatsTheRankingProfileOnce) {
    SetMyProfileHighScore(500);
    // An equal score does not beat the profile. A higher one raises the profile's score at once
    // and sets the flag, and SaveHighScore later stores the score in the record and clears the
    // flag.
    EXPECT_FALSE(UserInfoHandler::CheckHighScore(500));
    EXPECT_FALSE(UserState::highScoreUpdated);
    EXPECT_TRUE(UserInfoHandler::CheckHighScore(501));
    EXPECT_TRUE(UserState::highScoreUpdated);
    EXPECT_EQ(MyProfile::myProfile->highScore, 501);

    UserInfoHandler::SaveHighScore(501);
    EXPECT_FALSE(UserState::highScoreUpdated);
    EXPECT_EQ(SavedRecord()->highScore, 501);
}

// solved holds ids made of a place, an underscore and a puzzle; progress is how many of them
// belong to maximumPlaceNum.
struct SolvedCase {
    std::vector<std::string> solved;
    int maximumPlaceNum, keys;
    int progress;
    bool place1Clearable;
};

TEST_F(ProgressTest, SolvedWorksCountForTheirPlace) {
    const SolvedCase cases[] = {
        {{"1_1", "1_2", "2_1", "", "x_1", "12_1"}, 1, 7, 2, true},
        {{"1_1", "1_2"}, 1, 2, 2, false},
        {{"1001_1", "1002_1"}, 1002, 5, 1, false},
    };
    for (const auto& c : cases) {
        user().solvedWorkId = c.solved;
        user().maximumPlaceNum = c.maximumPlaceNum;
        user().keyNum = c.keys;
        // In the first case only "1_1" and "1_2" count for place 1. "12_1" shows that the whole
        // part before the underscore has to match, and the empty and non-numeric entries are
        // skipped.
        EXPECT_EQ(UserState::progress_maximumPlace(), c.progress);
        EXPECT_EQ(UserState::IsPlace1Clearable(), c.place1Clearable);
    }
}

TEST_F(ProgressTest, DailyFirstMeansBeforeToday) {
    EXPECT_TRUE(UserState::IsDailyFirst(""));
    EXPECT_TRUE(UserState::IsDailyFirst("2024-03-04T23:59:59"));
    // Midnight of the current day still counts as before today; one second later no longer does.
    // An empty time, meaning nothing was recorded, counts as first as well.
    EXPECT_TRUE(UserState::IsDailyFirst("2024-03-05T00:00:00"));
    EXPECT_FALSE(UserState::IsDailyFirst("2024-03-05T00:00:01"));
}

}  // namespace
