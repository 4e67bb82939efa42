#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "puzzle/LevelDef.h"
#include "puzzle/generator/RandomSource.h"
#include "puzzle/rules/GameLog.h"

namespace qx {

// What a game needs from the rest of the client: the user's values and the
// operations of user state, content, server, adverts, analytics, tutorial and
// scene navigation. Every callback may be left empty; an empty one does
// nothing (or answers the neutral value noted beside it).
struct GameServices {
    using TimePoint = std::chrono::system_clock::time_point;

    // User state, read when the game starts and when a set is made.
    int currPuzzleLevel = LevelDef::kRankingKey;
    int placePuzzleLevel = 1;
    int failCount = 0;  // 0..5
    int highScore = 0;  // personal best; the wiring keeps it current
    bool toDoTutorial = false;
    float screenRatio = 7;  // the screen scale's ratio

    // Content: the level of a key. Empty, or answering false: built-in levels only.
    std::function<bool(int key, LevelDef& out)> findLevel;

    std::function<void(const LevelDef&, TimePoint startTime)> onPuzzleClear;
    std::function<void(int score)> checkHighScore;
    std::function<void(int typeNum, TimePoint startTime)> updatePuzzleModeTime;
    // Saves the user record, then runs the action. Empty: the action runs at once.
    // The effects: a coin credited when a flying coin lands; whether this
    // game has set a new personal best (the ranking display's banner).
    std::function<void(int amount)> getCoin;
    std::function<bool()> highScoreUpdated;
    std::function<void(std::function<void()> action)> waitForSave;
    std::function<void()> saveTotalUserInfo;

    std::function<void(int)> loadRewardedAd;
    std::function<void()> loadInterstitialAd;
    std::function<bool()> rewardedAdReady;  // empty: no advert is ready
    // Maybe an interstitial between games; `then` runs after it, or at once.
    // Empty: `then` runs at once.
    std::function<void(bool isNewUser, std::function<void()> then)> showInterstitialAd;

    std::function<void(const std::string& name, const std::string& parameter, int value)>
        logAnalyticsEvent;

    // Creates the tutorial controller and calls its InitTutorial.
    std::function<void()> startTutorial;
    // The tutorial controller's step counter. Empty: the game keeps its own.
    std::function<int()> getTutorialPutBlock;
    std::function<void(int)> setTutorialPutBlock;

    std::function<void()> loadScene_puzzle_rank;
    // Back to where the game was started from (with the game's type number).
    std::function<void(int typeNum)> leaveGame;
    std::function<void(bool)> setMultiTouchEnabled;

    // Uniform integer in min..max, both included. Empty: a seeded engine of the game.
    std::function<int(int min, int max)> randomRange;
    // The piece generator's random bytes. Empty: the platform's cryptographic source.
    std::shared_ptr<RandomSource> generatorRandom;
    // A seeded game: its seed gives every random draw (generator, painting,
    // the rules' own) and the game records its log, which the server verifies
    // when it dealt the seed. Empty: an ordinary game with the sources above.
    std::optional<uint64_t> seed;
    // A seeded game to go on with: its log so far (of the same seed). The rules
    // play it again, the board, held pieces and counters are set out as they
    // stood, and the game records on after it. A log the rules refuse starts
    // the game afresh.
    std::optional<GameLog> resume;
    // Hears the log of a seeded game after each entry (a drop, a landed target,
    // a continue) and once a resumed game is set out.
    std::function<void(const GameLog&)> keepLog;
    // Empty: the system clock.
    std::function<TimePoint()> now;

    // Pieces as plain cell objects instead of from their templates: for
    // games without a screen, which load no resources.
    bool plainPieces = false;
};

}  // namespace qx
