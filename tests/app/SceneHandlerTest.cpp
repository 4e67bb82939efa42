// Scene navigation: what a change of scene records in the user record, where
// leaving a puzzle leads, and what it logs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/AppReset.h"
#include "app/SceneHandler.h"
#include "core/Runtime.h"
#include "data/GameConstant.h"
#include "data/PlaceInfo.h"
#include "data/PuzzleInfo.h"
#include "data/ScheduleInfo.h"
#include "data/user/UserInfo.h"
#include "platform/Services.h"
#include "platform/fake/FakeServices.h"
#include "puzzle/PuzzleSession.h"

namespace {

using qx::SceneHandler;
using qx::SceneList;

// A small world for every test: a three-place schedule, its places, two puzzles and a fresh user.
// SceneHandler and the managers keep their state in statics, so setup and teardown both reset it.
class SceneHandlerTest : public ::testing::Test {
  protected:
    // The fakes are installed before the app is reset. Content and user are then put in place, and
    // LinkToContent comes last, when schedule, places, puzzles and user record are all set.
    SceneHandlerTest() {
        fakes = platform::InstallFakeServices();
        qx::ResetAppForTest();
        auto schedule = std::make_shared<qx::ScheduleInfo>();
        schedule->scheduleNo = 3;
        // The order of this list gives the positions the tests expect: 102 sits at index 1, so it
        // is position 2.
        schedule->placeList = {101, 102, 103};
        qx::ScheduleInfo::si = schedule;
        auto places = std::make_shared<qx::PlaceInfoManager>();
        // 101 is the one place with puzzles, and 102 the one place that is not of the QX type. The
        // puzzle tests rest on the first, the way back to the lobby on the second.
        Place(*places, 101, qx::GameConstant::TYPE_PLACE_QX, {201, 202});
        Place(*places, 102, qx::GameConstant::TYPE_PLACE_NORMAL, {});
        Place(*places, 103, qx::GameConstant::TYPE_PLACE_QX, {});
        qx::PlaceInfoManager::pm = places;
        auto puzzles = std::make_shared<qx::PuzzleInfoManager>();
        for (int no : {201, 202})
            puzzles->totalPuzzleInfo.Add(no, std::make_shared<qx::PuzzleInfo>(no, 0, "", "80"));
        qx::PuzzleInfoManager::pm = puzzles;
        qx::UserInfo::SetCurrent(qx::UserInfo("navigator_QX"));
        qx::UserInfo::LinkToContent();
    }
    // The app is reset while the fakes are still installed, and the services go afterwards.
    ~SceneHandlerTest() override {
        qx::ResetAppForTest();
        platform::Services::ResetForTest();
    }

    // Keyed by the same number the record carries, so a lookup by place number finds it.
    static void Place(qx::PlaceInfoManager& places, int no, int type, std::vector<int> puzzles) {
        auto place = std::make_shared<qx::PlaceInfo>();
        place->placeNo = no;
        place->type = type;
        place->puzzles = std::move(puzzles);
        places.totalPlaceInfo.Add(no, place);
    }
    qx::UserInfo& user() { return *qx::UserInfo::userInfo; }
    // Flattens the logged screen_view events to "parameter=value" texts in the order they were
    // logged, so a test can compare names, values and order at once.
    std::vector<std::string> ScreenViews() const {
        std::vector<std::string> views;
        for (const auto& e : fakes.analytics->events) {
            if (e.name != "screen_view") continue;
            // The value is a variant. What is not a string must be a long long, as std::get throws
            // for any other alternative.
            if (const auto* text = std::get_if<std::string>(&e.value))
                views.push_back(e.parameter + "=" + *text);
            else
                views.push_back(e.parameter + "=" + std::to_string(std::get<long long>(e.value)));
        }
        return views;
    }

    // Declared before the fakes and therefore built first; it also exists before the constructor
    // body resets the app.
    engine::Runtime runtime;
    platform::FakeServices fakes{};
};

// Two counts are in play. The user record is 1-based and the logged detail is 0-based, so 102 at
// index 1 gives currPlaceNum 2 and detail_num=1.
TEST_F(SceneHandlerTest, EnteringAPlaceRecordsItsPositionInTheSchedule) {
    struct Case {
        int placeNum;
        int currPlaceNum;
        const char* detail;
    } cases[] = {
        {102, 2, "detail_num=1"},
        {101, 1, "detail_num=0"},
        {999, 1, "detail_num=0"},  // not in the schedule: the first place
    };
    for (const Case& c : cases) {
        // Without this, the second row would see the first row's two entries as well.
        fakes.analytics->events.clear();
        SceneHandler::LoadScene_place(c.placeNum);
        EXPECT_EQ(user().currPlaceNum, c.currPlaceNum) << c.placeNum;
        EXPECT_EQ(SceneHandler::currScene, SceneList::Home);
        EXPECT_EQ(ScreenViews(), (std::vector<std::string>{"screen_name=HomeScene", c.detail}))
            << c.placeNum;
    }
}

// Here the stored position decides, not a place number. With three places, 0 and 9 are out of
// range and the record itself is corrected to 1.
TEST_F(SceneHandlerTest, EnteringTheCurrentPlaceAgainKeepsIt) {
    struct Case {
        int currPlaceNum;  // before: a position, 1-based
        int after;
        const char* detail;
    } cases[] = {
        {2, 2, "detail_num=1"},
        {1, 1, "detail_num=0"},
        {0, 1, "detail_num=0"},  // no such position: the first place
        {9, 1, "detail_num=0"},
    };
    for (const Case& c : cases) {
        fakes.analytics->events.clear();
        user().currPlaceNum = c.currPlaceNum;
        SceneHandler::LoadScene_currPlace();
        EXPECT_EQ(user().currPlaceNum, c.after) << c.currPlaceNum;
        EXPECT_EQ(ScreenViews(), (std::vector<std::string>{"screen_name=HomeScene", c.detail}))
            << c.currPlaceNum;
    }
}

// The level is a 1-based position in the place's puzzles, so 2 picks 202 from {201, 202}. Level 3
// has no puzzle: the scene stays Init and nothing is logged. No place is set here, so the test
// relies on a freshly linked user standing at 101.
TEST_F(SceneHandlerTest, ThePlacePuzzleStartsOnlyWhenThePlaceHasIt) {
    user().placePuzzleLevel = 3;  // past the place's two puzzles
    SceneHandler::LoadScene_puzzle_place();
    EXPECT_EQ(SceneHandler::currScene, SceneList::Init);
    EXPECT_TRUE(ScreenViews().empty());

    user().placePuzzleLevel = 2;
    SceneHandler::LoadScene_puzzle_place();
    EXPECT_EQ(SceneHandler::currScene, SceneList::Puzzle);
    EXPECT_EQ(user().currPuzzleLevel, 202);
    EXPECT_EQ(qx::PuzzleSession::launch.level, 202);
    EXPECT_EQ(ScreenViews(),
              (std::vector<std::string>{"screen_name=03_PuzzleScene", "detail_num=202"}));
}

TEST_F(SceneHandlerTest, PlayingAgainStartsThePuzzleOfTheScreenShowing) {
    user().placePuzzleLevel = 1;
    // The scene is set by hand before each replay, because the replay chooses its puzzle by
    // currScene: the place puzzle for Home, 9999 for Rank.
    SceneHandler::currScene = SceneList::Home;
    SceneHandler::ReplayPuzzle();
    EXPECT_EQ(qx::PuzzleSession::launch.level, 201);
    SceneHandler::currScene = SceneList::Rank;
    SceneHandler::ReplayPuzzle();
    EXPECT_EQ(qx::PuzzleSession::launch.level, 9999);
    SceneHandler::currScene = SceneList::Lobby;
    // The ranking replay left 9999 here. Zero makes an unwanted start visible.
    qx::PuzzleSession::launch.level = 0;
    SceneHandler::ReplayPuzzle();
    EXPECT_EQ(qx::PuzzleSession::launch.level, 0);  // nothing from any other screen
}

TEST_F(SceneHandlerTest, LeavingAPuzzleGoesWhereItWasStartedFrom) {
    bool tutorial = false, finished = false;
    // Both hooks hold references to locals of this test, so they may be called only while its body
    // runs.
    SceneHandler::tutorialRunning = [&] { return tutorial; };
    SceneHandler::finishTutorial = [&] { finished = true; };
    struct Case {
        int currPlaceNum;
        int type;
        bool tutorial;
        SceneList to;
    } cases[] = {
        {1, 0, false, SceneList::Home},    // a QX place: back to its home
        {2, 0, false, SceneList::Lobby},   // another place type: the lobby
        {1, 99, false, SceneList::Rank},   // the ranking game: the ranking
        {1, 99, true, SceneList::Lobby},   // the tutorial's ranking game: finished, the lobby
        {1, -1, false, SceneList::Home},   // the tutorial game
    };
    for (const Case& c : cases) {
        user().currPlaceNum = c.currPlaceNum;
        tutorial = c.tutorial;
        // Cleared for each row, so the check below tells whether this very call finished the
        // tutorial, which is expected just for the row with the flag set.
        finished = false;
        SceneHandler::LoadScene_backFromPuzzle(c.type);
        EXPECT_EQ(SceneHandler::currScene, c.to) << c.currPlaceNum << " " << c.type;
        EXPECT_EQ(finished, c.tutorial);
    }
}

}  // namespace
