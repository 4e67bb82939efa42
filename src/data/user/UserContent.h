#pragma once

#include <optional>
#include <set>

namespace qx {

// What the user rules need to know of the current place.
struct CurrentPlaceFacts {
    int type = 0;         // TYPE_PLACE_NORMAL, _QX or _VJ
    int puzzleCount = 0;  // puzzles of the place
    int nextPlaceNo = 0;  // 0 when the place has no next place
};

// The few questions the user rules ask of the content managers (the schedule's
// places, the inventory, the ranking profile), answered in one place so the
// rules do not depend on how those managers are held.
class UserContent {
  public:
    // The place at position currPlaceNum - 1 of the schedule; nothing when unknown.
    static std::optional<CurrentPlaceFacts> CurrentPlace();

    static bool HasItem(int itemId);
    // A new, unequipped item in the inventory; false when there is no inventory.
    static bool AddNewItem(int type, int itemId, int itemType);

    // The best score of the user's ranking profile; null before it is known.
    static int* MyProfileHighScore();

    // The answers given until the content managers provide them: tests and the
    // start-up chain fill these.
    struct Store {
        std::optional<CurrentPlaceFacts> currentPlace;
        std::optional<std::set<int>> inventory;
        std::optional<int> myProfileHighScore;
    };
    static inline Store store;

    static void ResetForTest() { store = Store(); }
};

}  // namespace qx
