/*
 * Checks the content records behind a schedule: places, their puzzles and their works.
 * Server-style answers are parsed into the shared managers, which LinkContents then joins into
 * chains of next places and next puzzles. Labels and the readiness of a place are worked out from
 * the same managers, so most tests begin with LoadSchedule. Puzzle goals and the built-in puzzles
 * are tested on records made directly.
 */
#include <gtest/gtest.h>

#include "ContentTestFixture.h"
#include "data/DataProcesser.h"
#include "data/PlaceInfo.h"
#include "data/PuzzleInfo.h"
#include "data/ScheduleInfo.h"
#include "data/UserLink.h"
#include "data/WorkInfo.h"

using namespace qx;
using json = nlohmann::json;
using qx::testing::ContentTest;

namespace {

class ScheduleContentTest : public ContentTest {
  protected:
    // Schedule 11, 12, 13; place 13 is a QX place, the others normal.
    void LoadSchedule() {
        // Numbers arrive as text or as JSON numbers, and lists as comma-separated text. The parse
        // result is dereferenced unchecked, so this sample must stay valid.
        ScheduleInfo::si = std::make_shared<ScheduleInfo>(
            *ScheduleInfo::FromJsonText(Answer({{"qx_scheduler_no", "3"},
                                                {"qx_place_list", "11,12,13"},
                                                {"qx_end_date", "2024-12-31 23:59:59"}})));
        json places = json::array();
        places.push_back({{"qx_place_no", 11},
                          {"qx_place_type", 0},
                          {"qx_puzzles", "1,2"},
                          {"qx_works", "11_1,11_2"}});
        // The number is a text here and the works are left out; both must still give a usable
        // place.
        places.push_back({{"qx_place_no", "12"}, {"qx_place_type", 0}, {"qx_puzzles", "3,4"}});
        places.push_back({{"qx_place_no", 13}, {"qx_place_type", 1}, {"qx_puzzles", "5,6,7"}});
        // Puts the schedule number into the answer, as in the saved form. This is where the
        // manager's scheduleNo of 3 comes from.
        auto saved = DataProcesser::AddOnJson_scheduleNo(Answer(places), 3);
        PlaceInfoManager::pm =
            std::make_shared<PlaceInfoManager>(*PlaceInfoManager::FromJsonText(saved));

        json puzzles = json::array();
        // Covers each puzzle named by the three places, so linking finds them all.
        for (int no = 1; no <= 7; ++no) {
            puzzles.push_back({{"qx_puzzle_no", no}, {"qx_puzzle_type", 0}, {"qx_num", "100"}});
        }
        PuzzleInfoManager::pm =
            std::make_shared<PuzzleInfoManager>(*PuzzleInfoManager::FromJsonText(
                DataProcesser::AddOnJson_scheduleNo(Answer(puzzles), 3)));
    }
};

TEST_F(ScheduleContentTest, ScheduleAndSavedPlacesCarryTheirNumbers) {
    LoadSchedule();
    EXPECT_TRUE(ScheduleInfo::IsAvailable());
    EXPECT_EQ(ScheduleInfo::GetScheduleNo(), 3);
    EXPECT_EQ(ScheduleInfo::si->placeList, (std::vector<int>{11, 12, 13}));
    // Read with a blank between date and time, written with a T.
    EXPECT_EQ(DataProcesser::Get_serverTime_fromDateTime(ScheduleInfo::si->endTime),
              "2024-12-31T23:59:59");
    EXPECT_EQ(PlaceInfoManager::pm->scheduleNo, 3);
    EXPECT_EQ(PlaceInfoManager::totalPlaceNum(), 3);
    // A fixed list that does not depend on the schedule loaded above.
    EXPECT_EQ(ScheduleInfo::FixedForVJ().placeList, (std::vector<int>{1001, 1002, 1003, 1004}));

    ScheduleInfo::si.reset();
    EXPECT_FALSE(ScheduleInfo::IsAvailable());
    EXPECT_EQ(ScheduleInfo::GetScheduleNo(), 0);
    // A list where the place number belongs makes the whole text fail instead of dropping one
    // entry.
    EXPECT_FALSE(PlaceInfoManager::FromJsonText(Answer(json::array({{{"qx_place_no", {1}}}}))));
}

// Places follow the schedule and the last one ends in 0. Puzzles are chained within their place
// only, so 2 does not lead on to 3. The last puzzle of the QX place ends in PUZZLE_CLEAR instead
// of 0.
TEST_F(ScheduleContentTest, LinkingChainsPlacesAndPuzzles) {
    LoadSchedule();
    TotalInfo::LinkContents();
    auto next = [](int placeNo) {
        return PlaceInfoManager::pm->totalPlaceInfo.Find(placeNo)->get()->nextPlaceNo;
    };
    EXPECT_EQ(next(11), 12);
    EXPECT_EQ(next(12), 13);
    EXPECT_EQ(next(13), 0);

    std::vector<int> nextPuzzles;
    for (int no = 1; no <= 7; ++no)
        nextPuzzles.push_back(PuzzleInfoManager::pm->Find(no)->nextPuzzleNo);
    EXPECT_EQ(nextPuzzles, (std::vector<int>{2, 0, 4, 0, 6, 7, GameConstant::PUZZLE_CLEAR}));
}

// A normal place shows place and level, a QX place the level alone, and a VJ place a running
// number over the places before it.
TEST_F(ScheduleContentTest, LevelLabelDependsOnThePlaceType) {
    LoadSchedule();
    EXPECT_EQ(TotalInfo::GetPlacePuzzleLevelString(2, 1), "2-1");
    EXPECT_EQ(TotalInfo::GetPlacePuzzleLevelString(3, 2), "2");
    EXPECT_EQ(TotalInfo::GetPlacePuzzleLevelString(4, 1), "");  // past the list
    // Changes the shared record itself, so the next call already sees place 13 with the other
    // type.
    PlaceInfoManager::pm->totalPlaceInfo.Find(13)->get()->type = GameConstant::TYPE_PLACE_VJ;
    EXPECT_EQ(TotalInfo::GetPlacePuzzleLevelString(3, 2), "6");  // 2 + 2 before, then 2

    // The form without arguments gets place and level from these two hooks.
    UserLink::currPlaceNum = [] { return 1; };
    UserLink::placePuzzleLevel = [] { return 2; };
    EXPECT_EQ(TotalInfo::GetPlacePuzzleLevelString(), "1-2");
    EXPECT_EQ(TotalInfo::GetCurrPlaceInfo()->placeNo, 11);
}

TEST_F(ScheduleContentTest, PlaceReadinessFollowsItsWorks) {
    LoadSchedule();
    auto place = *PlaceInfoManager::pm->totalPlaceInfo.Find(11);
    std::vector<std::shared_ptr<WorkInfo>> queue;
    // Without a work manager the place counts as not ready.
    EXPECT_TRUE(place->IsNotReady(queue));  // no work manager yet

    json works = json::array();
    works.push_back(
        {{"qx_work_id", "11_1"}, {"qx_place_no", 11}, {"qx_cost", 2}, {"qx_position", "3,4"}});
    works.push_back(
        {{"qx_work_id", "11_2"}, {"qx_place_no", 11}, {"qx_cost", "5"}, {"qx_position", "bad"}});
    // Repeats the id 11_1 and is dropped: two works remain and the total is 2 + 5 = 7, not 107.
    // The unreadable position of 11_2 does not cost it its place.
    works.push_back({{"qx_work_id", "11_1"}, {"qx_place_no", 11}, {"qx_cost", 100}});
    WorkInfoManager::wm =
        std::make_shared<WorkInfoManager>(*WorkInfoManager::FromJsonText(Answer(works)));
    EXPECT_EQ(WorkInfoManager::wm->totalWorkInfo.size(), 2u);
    EXPECT_EQ(WorkInfoManager::wm->placeWorkInfo.Find(11)->totalCost, 7);
    std::shared_ptr<WorkInfo> first;
    ASSERT_TRUE(WorkInfoManager::TryGetWorkInfo("11_1", first));
    EXPECT_EQ(first->position, (engine::Vec2{3, 4}));

    EXPECT_TRUE(place->IsNotReady(queue));
    // Both works still lack a picture, so both are put in the queue.
    EXPECT_EQ(queue.size(), 2u);
    // The queue shares its entries with the manager, so setting pictures here makes the place
    // itself ready.
    for (auto& work : queue) work->SetSprite(std::make_shared<Picture>());
    queue.clear();
    EXPECT_FALSE(place->IsNotReady(queue));
}

// Targets are the indexes of the non-zero goals. Type 1 puts a 0 in front, so "5,0,2" becomes {0,
// 5, 0, 2} with targets 1 and 3; type 0 keeps it, with targets 0 and 2. An unreadable item is
// dropped and later ones move up, so the 3 in "0,x,3" is at index 1.
TEST_F(ScheduleContentTest, GoalListsByPuzzleType) {
    struct Case {
        int type;
        const char* goalText;
        std::vector<int> goal, targets;
    };
    const Case cases[] = {
        {1, "5,0,2", {0, 5, 0, 2}, {1, 3}},
        {0, "5,0,2", {5, 0, 2}, {0, 2}},
        {2, "0,x,3", {0, 3}, {1}},
    };
    for (const auto& c : cases) {
        PuzzleInfo puzzle(1, c.type, "11:12,12:3", c.goalText);
        EXPECT_EQ(puzzle.goal, c.goal) << c.type << " " << c.goalText;
        EXPECT_EQ(puzzle.targets, c.targets) << c.type << " " << c.goalText;
        EXPECT_EQ(puzzle.goalNum, static_cast<int>(c.targets.size()));
        EXPECT_EQ(puzzle.mapInfo, (std::map<int, int>{{11, 12}, {12, 3}}));
    }
}

TEST_F(ScheduleContentTest, EveryPuzzleManagerStartsWithTheTwoBuiltInPuzzles) {
    auto manager = PuzzleInfoManager::FromJsonText(
        Answer(json::array({{{"qx_puzzle_no", -1}, {"qx_puzzle_type", 0}, {"qx_num", "9"}},
                            {{"qx_puzzle_no", 8}, {"qx_puzzle_type", 1}, {"qx_num", "1"}}})));
    ASSERT_TRUE(manager);
    // Two built-in puzzles and number 8. The sent puzzle -1 clashes with a built-in one, which
    // stays, as its goal below shows.
    EXPECT_EQ(manager->totalPuzzleNum(), 3);
    auto tutorial = manager->Find(GameConstant::TYPENUM_TUTORIAL);
    EXPECT_EQ(tutorial->type, -1);
    EXPECT_EQ(tutorial->goal, (std::vector<int>{0, 3, 0, 0, 0, 0, 0}));
    // The goal has a 3 at index 1, yet no targets are derived from it as they are for sent
    // puzzles.
    EXPECT_TRUE(tutorial->targets.empty());
    EXPECT_EQ(tutorial->goalNum, 0);
    EXPECT_TRUE(tutorial->mapInfo.empty());
    auto classic = manager->Find(PuzzleInfoManager::CLASSIC_PUZZLE_NO);
    EXPECT_EQ(classic->type, GameConstant::TYPENUM_CLASSIC);
    EXPECT_EQ(classic->goal, (std::vector<int>{0}));
    EXPECT_EQ(manager->totalPuzzleInfo.begin()->first, -1);
}

}  // namespace
