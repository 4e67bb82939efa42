#pragma once

#include <optional>
#include <string>

namespace qx {

struct PlaceInfo;

// The decisions of the home screens, apart from the screens.
class HomeRules {
  public:
    // The heart timer: the fever time left while fever is on, "FULL" with
    // every heart, else the time to the next heart; "{minutes}:{seconds:00}".
    static std::string TimerText(bool feverOn, int feverSecondsLeft, bool fullHeart,
                                 int heartSecondsLeft);
    static std::string MinutesSeconds(int seconds);

    // What the start button does.
    enum class Start {
        AllClear,   // the schedule's last puzzle is done
        PlaceDone,  // this place has no puzzle left
        HeartLack,  // no heart and no fever
        Play,
    };
    static Start ChooseStart(bool allClear, bool placeDone, int hearts, bool feverOn);

    // The puzzle number at a 1-based level of a place; nothing when the level
    // lies outside its list.
    static std::optional<int> PuzzleAt(const PlaceInfo& place, int placePuzzleLevel);

    // The level text of the normal home's start button: nothing when every
    // place is done (the all-clear image shows instead).
    static std::optional<std::string> StartButtonText(bool allClear, bool placeDone,
                                                      const std::string& levelLabel);
};

}  // namespace qx
