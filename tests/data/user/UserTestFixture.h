/*
 * Gives the user tests a fixed clock, a new current record and a log of raised events, with
 * helpers that build a place, an inventory or a ranking profile. The classes under test keep their
 * state in statics, so it is reset both before and after a test. Events arrive through
 * EventHandler and are appended to events as short texts, which lets a test compare kind, value
 * and order in one step. The helpers replace the static objects rather than change them, so
 * nothing set earlier in those objects remains.
 */
#pragma once

#include <string>
#include <vector>

#include "DataTestFixture.h"
#include "data/PlaceInfo.h"
#include "data/RankInfo.h"
#include "data/ScheduleInfo.h"
#include "data/TotalInfo.h"
#include "data/UserInvenInfo.h"
#include "data/user/UserInfo.h"
#include "data/user/UserInfoHandler.h"
#include "data/user/UserInfoSaver.h"
#include "data/user/UserState.h"
#include "ui/EventHandler.h"

namespace qx::testing {

// Fakes, a clock at 2024-03-05 14:00:00 local time, a brand-new current record
// and a log of the economy events in the order they were raised.
class UserTest : public DataTest {
  protected:
    // The order matters: the reset must not wipe what follows, and the clock must be set before
    // the record is made, because a new record takes its heart time from it.
    UserTest() {
        ResetUserState();
        SetLocalNow("2024-03-05T14:00:00");
        UserInfo::SetCurrent(UserInfo("user-1"));
        auto& hub = EventHandler::Get();
        hub.onChange_hearts.Subscribe([this](int n) { Record("hearts", n); });
        // The bool turns into an int, so a started fever is logged as "fever:1".
        hub.onChange_fever.Subscribe([this](bool on) { Record("fever", on); });
        hub.onKeyChange.Subscribe([this](int n) { Record("key", n); });
        hub.onRankTicketChange.Subscribe([this](int n) { Record("rankTicket", n); });
        hub.onTicketChange.Subscribe([this](int n) { Record("coin", n); });
        hub.onItemDuplication.Subscribe([this](int id, int n) {
            events.push_back("duplicate:" + std::to_string(id) + "x" + std::to_string(n));
        });
    }
    // The subscribed lambdas hold this, so the handler is reset before the fixture's members are
    // gone.
    ~UserTest() override { ResetUserState(); }

    static void ResetUserState() {
        EventHandler::ResetForTest();
        UserInfo::ResetForTest();
        UserState::ResetForTest();
        TotalInfo::ResetForTest();
        UserInfoSaver::ResetForTest();
    }

    // Fetch the record anew after replacing it: a reference kept from before points to the record
    // that was destroyed.
    UserInfo& user() { return *UserInfo::userInfo; }

    // Now moved by `seconds`, as the record writes times.
    static std::string TimeText(int seconds) {
        return DataProcesser::Get_serverTime_fromDateTime(DateTime::Now().AddSeconds(seconds));
    }

    // The record as the local file holds it now.
    std::optional<UserInfo> SavedRecord() { return UserInfoHandler::LoadUserInfo_inLocal(); }

    // A schedule whose first place (number 1001) is the current one.
    void SetCurrentPlace(int type, int puzzleCount, int nextPlaceNo) {
        auto schedule = std::make_shared<ScheduleInfo>();
        schedule->scheduleNo = 1;
        schedule->placeList = {1001};
        // Zero means that no place follows, which leaves 1001 as the only entry.
        if (nextPlaceNo != 0) schedule->placeList.push_back(nextPlaceNo);
        auto place = std::make_shared<PlaceInfo>();
        place->placeNo = 1001;
        place->type = type;
        for (int i = 1; i <= puzzleCount; ++i) place->puzzles.push_back(100 + i);
        place->nextPlaceNo = nextPlaceNo;
        auto places = std::make_shared<PlaceInfoManager>();
        // Only place 1001 gets its details; the following place exists merely as a number in the
        // list.
        places->totalPlaceInfo.Add(1001, place);
        ScheduleInfo::si = schedule;
        PlaceInfoManager::pm = places;
        // A position in placeList counted from 1, not a place number. It is written to the record
        // that is current now, so replacing the record afterwards loses it.
        user().currPlaceNum = 1;
    }

    static void SetInventory(const std::vector<int>& itemIds) {
        // Starts from an empty inventory, so the given ids are the complete content and not an
        // addition.
        UserInvenInfo::userInvenInfo = std::make_shared<UserInvenInfo>();
        for (int id : itemIds) UserInvenInfo::userInvenInfo->AddNewItem(0, id, 0);
    }

    static void SetMyProfileHighScore(int highScore) {
        MyProfile::myProfile = std::make_shared<UserProfile>();
        MyProfile::myProfile->highScore = highScore;
    }

    std::vector<std::string> events;

  private:
    void Record(const char* name, int value) {
        events.push_back(std::string(name) + ":" + std::to_string(value));
    }
};

}  // namespace qx::testing
