#pragma once

#include <functional>
#include <string>

namespace qx {

// What the content records read of the user record, which lives beside them.
// The user record installs these when it becomes current; until then the
// values of a new record are given.
struct UserLink {
    static inline std::function<int()> currPlaceNum;
    static inline std::function<int()> placePuzzleLevel;
    static inline std::function<std::string()> nickname;
    static inline std::function<int()> highScore;
    static inline std::function<void(int)> setHighScore;

    static int CurrPlaceNum() { return currPlaceNum ? currPlaceNum() : 1; }
    static int PlacePuzzleLevel() { return placePuzzleLevel ? placePuzzleLevel() : 1; }
    static std::string Nickname() { return nickname ? nickname() : std::string(); }
    static int HighScore() { return highScore ? highScore() : 0; }
    static void SetHighScore(int score) {
        if (setHighScore) setHighScore(score);
    }

    static void ResetForTest() {
        currPlaceNum = nullptr;
        placePuzzleLevel = nullptr;
        nickname = nullptr;
        highScore = nullptr;
        setHighScore = nullptr;
    }
};

}  // namespace qx
