#pragma once

namespace qx {

// The kinds of missions; also the key of the mission catalogue.
enum class MissionType : int {
    KakaoTalkShare = 0,
    Browsing = 1,
    Purchase = 2,
    InstallReward = 3,
    DailyReward = 4,
    Normal = 5,
    GetRankTicket = 6,
};

}  // namespace qx
