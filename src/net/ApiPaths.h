/*
 * Collects the server's endpoint paths as compile-time constants in two groups that differ in
 * type: ScrambledText for the first, plain character pointers for the second. Moving a path from
 * one group to the other therefore changes what its callers receive. None starts with a slash or
 * names a host, so each one is usable only after the base address.
 */
#pragma once

#include "data/Scramble.h"

// Endpoint paths of the game server, relative to GameConstant::API_COMMON().
namespace qx::api {

// Paths of the request objects, stored scrambled like the base address.
inline constexpr ScrambledText kGameInfo{"v1/qx/game-info"};
inline constexpr ScrambledText kItemInfo{"v1/qx/item-info"};
inline constexpr ScrambledText kRankRewardInfo{"v1/qx/rank-reward-info"};
inline constexpr ScrambledText kCurrentTime{"v1/qx/current-time"};
inline constexpr ScrambledText kUserInfo{"v1/qx/user-info"};
inline constexpr ScrambledText kNewUser{"v1/qx/new-user"};
// Shared by the full upload and the nickname change.
inline constexpr ScrambledText kSaveUserInfo{"v1/qx/save-user-info"};
inline constexpr ScrambledText kMyProfile{"v1/qx/my-profile"};
inline constexpr ScrambledText kRankInfo{"v1/qx/rank-info"};
inline constexpr ScrambledText kSaveHighScore{"v1/qx/save-high-score"};
inline constexpr ScrambledText kUserInven{"v1/qx/user-inven"};
// Written out in full and not built from kUserInven; if the server renames "user-inven", all three
// constants must change together.
inline constexpr ScrambledText kUserInvenNewItem{"v1/qx/user-inven/new-item"};
inline constexpr ScrambledText kUserInvenEquip{"v1/qx/user-inven/equip"};
inline constexpr ScrambledText kUserCoupon{"v1/qx/user-coupon"};
inline constexpr ScrambledText kUserCouponIssue{"v1/qx/user-coupon/issue"};
// The four mail paths share the same beginning but are separate texts, so they too must be changed
// as a group.
inline constexpr ScrambledText kMail{"v1/qx/mail"};
inline constexpr ScrambledText kMailReceive{"v1/qx/mail/receive"};
inline constexpr ScrambledText kMailReceiveAll{"v1/qx/mail/receive-all"};
inline constexpr ScrambledText kMailDelete{"v1/qx/mail/delete"};
inline constexpr ScrambledText kDailyRewardInfo{"v1/qx/daily-reward-info"};
inline constexpr ScrambledText kDailyReward{"v1/qx/daily-reward"};
inline constexpr ScrambledText kMissionInfo{"v1/qx/mission-info"};
inline constexpr ScrambledText kMissionTime{"v1/qx/mission-time"};
// Shared by the mission times and the rank ticket.
inline constexpr ScrambledText kMissionTimeUpdate{"v1/qx/mission-time/update"};
// This is a path below kInviteMission, not another spelling of it; the two must not be swapped.
inline constexpr ScrambledText kInviteMissionClear{"v1/qx/invite-mission/clear"};
inline constexpr ScrambledText kInviteMission{"v1/qx/invite-mission"};
inline constexpr ScrambledText kAdvInfo{"v1/qx/adv-info"};
inline constexpr ScrambledText kSchedule{"v1/qx/schedule"};
inline constexpr ScrambledText kPlaceInfo{"v1/qx/place-info"};
inline constexpr ScrambledText kWorkInfo{"v1/qx/work-info"};
inline constexpr ScrambledText kPuzzleInfo{"v1/qx/puzzle-info"};
inline constexpr ScrambledText kGameStart{"v1/qx/game/start"};
inline constexpr ScrambledText kGameEnd{"v1/qx/game/end"};

// Paths sent in the clear.
inline constexpr const char* kSaveCloudAccess = "v1/qx/save-cloud-access";
inline constexpr const char* kUpdateCloudAccessPw = "v1/qx/update-cloud-access-pw";
// Ends in an open query, so the id has to be appended directly and last: "player01" gives
// "...?cloudLoginId=player01". The other paths here carry no query.
inline constexpr const char* kFindCloudLoginId = "v1/qx/find-cloud-access-login-id?cloudLoginId=";
inline constexpr const char* kLoginCloudAccess = "v1/qx/login-cloud-access";
// A different endpoint from kSaveUserInfo despite the similar name.
inline constexpr const char* kUpdateUserInfo = "v1/qx/update-user-info";
inline constexpr const char* kDownloadItemFile = "v1/qx/download-item-file";

}  // namespace qx::api
