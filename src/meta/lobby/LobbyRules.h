#pragma once

#include <string>

#include "data/DateTime.h"

namespace qx {

// The lobby's choices that need no screen.
namespace LobbyRules {

// Wider than 0.6 (width / height): the compact button column.
bool IsWideScreen(float width, float height);
// "남은 시간 : 3일 4시간" until the schedule's end, from `now`; an end that
// cannot be read has passed ("Now!").
std::string AdventureTimeRemainText(const std::string& endDate, DateTime now);
// The server's time answer, or the device's time when it cannot be read (a
// text that is no time counts as long ago).
DateTime ServerTimeOr(const std::string* replyText, DateTime deviceNow);
// The invitation check's answer says the install mission was completed.
bool IsInviteCleared(const std::string& replyText);

}  // namespace LobbyRules
}  // namespace qx
