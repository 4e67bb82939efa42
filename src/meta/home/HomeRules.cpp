/*
 * Answers the home's questions from the values passed in, without reading or changing any shared
 * state. Where several conditions hold at once, the order of the checks decides.
 */
#include "meta/home/HomeRules.h"

#include <algorithm>
#include <cstdio>

#include "data/PlaceInfo.h"

namespace qx {

std::string HomeRules::MinutesSeconds(int seconds) {
    // A time already past shows as 0:00; 125 seconds give 2:05.
    seconds = std::max(seconds, 0);
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    return text;
}

std::string HomeRules::TimerText(bool feverOn, int feverSecondsLeft, bool fullHeart,
                                 int heartSecondsLeft) {
    if (feverOn) return MinutesSeconds(feverSecondsLeft);
    if (fullHeart) return "FULL";
    return MinutesSeconds(heartSecondsLeft);
}

HomeRules::Start HomeRules::ChooseStart(bool allClear, bool placeDone, int hearts, bool feverOn) {
    if (allClear) return Start::AllClear;
    if (placeDone) return Start::PlaceDone;
    // Fever lets a player with 0 hearts start; the two checks above come first, so a finished
    // place is never reported as a lack of hearts.
    if (hearts <= 0 && !feverOn) return Start::HeartLack;
    return Start::Play;
}

std::optional<int> HomeRules::PuzzleAt(const PlaceInfo& place, int placePuzzleLevel) {
    // With 5 puzzles, levels 1 to 5 map to indexes 0 to 4, while 0 and 6 give nothing.
    if (placePuzzleLevel < 1 || placePuzzleLevel > static_cast<int>(place.puzzles.size()))
        return std::nullopt;
    return place.puzzles[static_cast<size_t>(placePuzzleLevel - 1)];
}

std::optional<std::string> HomeRules::StartButtonText(bool allClear, bool placeDone,
                                                      const std::string& levelLabel) {
    if (allClear) return std::nullopt;
    if (placeDone) return std::string("      CLEAR!");
    return levelLabel;
}

}  // namespace qx
