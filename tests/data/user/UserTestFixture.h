#pragma once

#include <string>
#include <vector>

#include "DataTestFixture.h"
#include "data/user/UserContent.h"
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
    UserTest() {
        ResetUserState();
        SetLocalNow("2024-03-05T14:00:00");
        UserInfo::userInfo = std::make_unique<UserInfo>("user-1");
        auto& hub = EventHandler::Get();
        hub.onChange_hearts.Subscribe([this](int n) { Record("hearts", n); });
        hub.onChange_fever.Subscribe([this](bool on) { Record("fever", on); });
        hub.onKeyChange.Subscribe([this](int n) { Record("key", n); });
        hub.onRankTicketChange.Subscribe([this](int n) { Record("rankTicket", n); });
        hub.onTicketChange.Subscribe([this](int n) { Record("coin", n); });
        hub.onItemDuplication.Subscribe([this](int id, int n) {
            events.push_back("duplicate:" + std::to_string(id) + "x" + std::to_string(n));
        });
    }
    ~UserTest() override { ResetUserState(); }

    static void ResetUserState() {
        EventHandler::ResetForTest();
        UserInfo::ResetForTest();
        UserState::ResetForTest();
        UserContent::ResetForTest();
        UserInfoSaver::ResetForTest();
    }

    UserInfo& user() { return *UserInfo::userInfo; }

    // Now moved by `seconds`, as the record writes times.
    static std::string TimeText(int seconds) {
        return DataProcesser::Get_serverTime_fromDateTime(DateTime::Now().AddSeconds(seconds));
    }

    // The record as the local file holds it now.
    std::optional<UserInfo> SavedRecord() { return UserInfoHandler::LoadUserInfo_inLocal(); }

    void SetCurrentPlace(int type, int puzzleCount, int nextPlaceNo) {
        UserContent::store.currentPlace = CurrentPlaceFacts{type, puzzleCount, nextPlaceNo};
    }

    std::vector<std::string> events;

  private:
    void Record(const char* name, int value) {
        events.push_back(std::string(name) + ":" + std::to_string(value));
    }
};

}  // namespace qx::testing
