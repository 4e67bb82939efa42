#pragma once

#include <string>

namespace qx {

// Read-only states derived from the current user record, and the process-wide
// one-shot flags. Two reads apply the passage of time: heartTimeRemain credits
// regenerated hearts and feverTimeRemain ends an expired fever. Without a
// current record every read answers false or 0.
class UserState {
  public:
    static constexpr int HEART_CHARGETIME = 2400;  // one heart every 40 minutes
    static constexpr int FEVER_DURATION = 1800;    // 30 minutes of unlimited hearts

    static inline bool highScoreUpdated = false;
    static inline bool IsPuzzleAllClear_now = false;
    static inline bool IsPlacePuzzleAllClear_now = false;
    static inline bool isNewUser = false;
    static inline bool IsNewContents = false;

    static bool IsFullHeart();
    static bool IsFeverTime();
    // Whole seconds until the next heart, after crediting the hearts of every
    // period already over (then zero or negative: how long ago the period ended).
    static int heartTimeRemain();
    // Whole seconds until the fever ends; an expired fever is finished first.
    static int feverTimeRemain();

    // Solved works of the furthest place reached.
    static int progress_maximumPlace();
    static bool IsPlace1Clearable();
    static bool IsBuyable_byCoin(int amount);
    // The last puzzle of the schedule's last place has been cleared.
    static bool IsPuzzleAllClear();
    // Every puzzle of the current place has been cleared.
    static bool IsPlacePuzzleClear();
    static bool CanPlayRankMode() { return true; }
    static bool CanPlayNormalMode() { return true; }
    static bool CanGetFever();
    // The time is at or before today 00:00 (an unreadable time is long ago).
    static bool IsDailyFirst(const std::string& timeText);

    static void ResetForTest();
};

}  // namespace qx
