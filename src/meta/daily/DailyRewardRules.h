#pragma once

namespace qx {

// Which day cell is today's and which carry the received mark, from the
// server's count of days taken (`accumDate`, 0..7) and whether today's reward
// was taken.
namespace DailyRewardRules {

bool IsTodayCell(int idx, int accumDate, bool receivedToday);
// `markedInScene`: the mark as the layout has it, kept in the one case the
// rule leaves it alone (nothing counted yet but today's taken).
bool IsMarkShown(int idx, int accumDate, bool receivedToday, bool markedInScene);
// The lobby's badge: a reward waits.
bool IsRewardWaiting(int accumDate, bool receivedToday);

}  // namespace DailyRewardRules
}  // namespace qx
