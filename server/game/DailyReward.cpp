/*
 * Works out the attendance state from the last claim day without changing it.
 */
#include "game/DailyReward.h"

namespace qxs::daily {

bool ReceivedToday(const State& state, int64_t today) {
    return state.lastClaimDay == today;
}

int ShownAccumDate(const State& state, int64_t today) {
    // A run finished on day 100 still shows 7 that day; from day 101 it shows 0, so DueDay gives
    // 1.
    if (state.accumDate >= kDaysPerRun && !ReceivedToday(state, today)) return 0;
    return state.accumDate;
}

std::optional<int> DueDay(const State& state, int64_t today) {
    if (ReceivedToday(state, today)) return std::nullopt;
    return ShownAccumDate(state, today) + 1;
}

}  // namespace qxs::daily
