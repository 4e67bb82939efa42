/*
 * Pure comparisons between a zero-based cell index and the count of days taken: at a count of 3,
 * cells 0 to 2 are marked and cell 3 is next.
 */
#include "meta/daily/DailyRewardRules.h"

namespace qx::DailyRewardRules {

bool IsTodayCell(int idx, int accumDate, bool receivedToday) {
    return idx == accumDate && !receivedToday;
}

bool IsMarkShown(int idx, int accumDate, bool receivedToday, bool markedInScene) {
    if (accumDate > 0) return idx < accumDate;
    return receivedToday ? markedInScene : false;
}

bool IsRewardWaiting(int accumDate, bool receivedToday) { return accumDate != 7 && !receivedToday; }

}  // namespace qx::DailyRewardRules
