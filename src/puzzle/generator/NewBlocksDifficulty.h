#pragma once

namespace qx {

// The difficulty a new set is made with, from the game's current difficulty:
// outside the ranking mode each recorded failure (0..5) takes a tenth off,
// truncated in single precision; a set made after a continue
// (customDifficulty 1) is made at difficulty 0.
inline int NewBlocksDifficulty(int currDifficulty, int failCount, bool isRankingMode,
                               int customDifficulty) {
    int d = currDifficulty;
    if (!isRankingMode)
        d = static_cast<int>((static_cast<float>(failCount) * -0.1f + 1.0f) *
                             static_cast<float>(d));
    if (customDifficulty == 1) d = 0;
    return d;
}

}  // namespace qx
