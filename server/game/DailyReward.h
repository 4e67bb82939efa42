#pragma once

#include <cstdint>
#include <optional>

// The seven-day attendance run. One reward per Korean day, in day order; once day 7 has
// been taken, the next day starts a new run at day 1. Missed days do not reset the run.
namespace qxs::daily {

constexpr int kDaysPerRun = 7;
constexpr int64_t kNeverClaimed = -1;

struct State {
    int accumDate = 0;                     // days taken in the current run, 0..7
    int64_t lastClaimDay = kNeverClaimed;  // Korean day index of the last claim
};

bool ReceivedToday(const State& state, int64_t today);
// The days taken as the client should see them today (0 once a finished run rolls over).
int ShownAccumDate(const State& state, int64_t today);
// The day (1..7) whose reward a claim today would grant, or none when today's was taken.
std::optional<int> DueDay(const State& state, int64_t today);

}  // namespace qxs::daily
