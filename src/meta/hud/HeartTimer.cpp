/*
 * Formats the heart timer, with a running fever taking precedence over full hearts.
 */
#include "meta/hud/HeartTimer.h"

#include <algorithm>
#include <cstdio>

#include "data/user/UserState.h"

namespace qx {

// 125 gives "2:05"; minutes are not folded into hours, so 3725 gives "62:05".
std::string MinutesSeconds(int seconds) {
    seconds = std::max(seconds, 0);
    char text[24];
    std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    return text;
}

std::string HeartTimerText() {
    if (UserState::IsFeverTime()) return MinutesSeconds(UserState::feverTimeRemain());
    if (UserState::IsFullHeart()) return "FULL";
    return MinutesSeconds(UserState::heartTimeRemain());
}

}  // namespace qx
