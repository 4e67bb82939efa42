#pragma once

#include <string>

#include "platform/Services.h"

namespace qx {

// The mission requests the game sends to the partner shop's page that embeds
// it; the page later answers through JavascriptReceiver. Without an embedding
// page they do nothing.
class JavaScriptFunc {
  public:
    static void DoMission_kakaoShare() { Call("kakaoTalkShare", {}); }
    static void DoMission_browsing(const std::string& itemName, int itemCount) {
        Call("browsingMission", {itemName, std::to_string(itemCount)});
    }
    static void DoMission_purchase(const std::string& itemName, int itemCount) {
        Call("purchaseMission", {itemName, std::to_string(itemCount)});
    }
    static void DoMission_installReward() { Call("installRewardMission", {}); }

  private:
    static void Call(const std::string& function, const std::vector<std::string>& arguments) {
        platform::Services::hostPage().Call(function, arguments);
    }
};

}  // namespace qx
