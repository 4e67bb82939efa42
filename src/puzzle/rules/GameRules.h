#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "puzzle/LevelDef.h"
#include "puzzle/Statistics.h"

namespace qx {

// What a drop scored.
struct DropScore {
    int points = 0;
    bool coinEarned = false;  // the drop completed a coin reward's count
};

// The rules of a running game without any screen: score, combo, statistics,
// goals, progress, difficulty and the coin reward count. The game component
// derives from it and raises the screen's events from its hooks; a replay
// uses it as it is.
class GameRules {
  public:
    static constexpr int TYPENUM_SCORE = 0;
    static constexpr int TYPENUM_TARGET = 1;
    static constexpr int TYPENUM_EXTRA = 2;
    static constexpr int TYPENUM_CLASSIC = 99;
    static constexpr int TYPENUM_TUTORIAL = -1;
    static constexpr int SCORE_PER_LINECLEAR = 10;
    static constexpr int SCORE_PERFFECT = 77;
    static constexpr int kSlotCount = 3;

    virtual ~GameRules() = default;

    int blocksToPlace = kSlotCount;
    std::array<std::vector<int>, 2> goalCounter;  // [progress counters, goal values]
    int putCountRemain = 0;
    Statistics statistics;
    float scoreWeight = 1;
    int currPutCount_ticket = 0;
    int goalPutCount_ticket = 0;
    int placePuzzleLevel = 1;  // the user's level in the place, for the difficulty

    int typeNum() const { return typeNum_; }
    int comboCount() const { return comboCount_; }
    int currScore() const { return currScore_; }

    // Counters back to a game's start on `level`; draws the first coin count.
    void StartRules(const LevelDef& level);
    // Step 1 of a drop: the combo window and the set shrink. True when a new
    // set is due now (made from the board as it is after the drop's clear).
    bool BeginDrop();
    // Steps 2 to 6: "putCount", points (scoreWeight as it stands after the
    // new set's difficulty was taken), the coin reward count.
    DropScore ScoreDrop(int cellCount, int lines, bool perfect);
    // The statistics of the clear, after the screen heard of it.
    void FinishDrop(int lines, bool perfect);

    void CalCombo();
    int GetComboWeight() const;
    void UpdateStatistics(const std::string& key);
    void ScoreUp(int amount);
    void GoalUp(int goalNum, int amount);
    void onDestroyTarget(int targetType) { GoalUp(targetType, 1); }
    float GetProgress() const;
    int GetCurrDifficulty(int defaultDifficulty = 0);
    bool IsGameClear() const;
    // A target kind for a new piece from the goal counters `counters` (-1 none).
    int MakeRandomTarget(const std::vector<int>& counters,
                         const std::function<int(int, int)>& random) const;

  protected:
    // The rules' own uniform draws, min..max included.
    virtual int DrawRulesRandom(int min, int max) = 0;
    // After a goal counter moved (counted: the goal exists); the end check is due.
    virtual void AfterGoalUp(int /*goalNum*/, bool /*counted*/) {}
    virtual void AfterScoreUp() {}
    // A perfect clear, just before its statistic counts.
    virtual void BeforePerfectCounted() {}
    virtual int CurrentHighScore() const { return 0; }

    int typeNum_ = TYPENUM_CLASSIC;
    int comboCount_ = 0;
    int currScore_ = 0;
    std::vector<int> targets_;
};

// The colour and target of a new piece, drawn from `random` as the game paints it.
struct PiecePaint {
    int colorNum = 1;
    int targetCell = -1;  // index into the shape's cells, -1 none
    int targetKind = -1;
};
// `orderColor` 1..7 keeps the source's colour; `orderTarget` set: the first
// cell carries it (-1 none); empty: the target rule of target-goal games
// (`counters` are the goal counters the set was asked with).
PiecePaint PaintPiece(const GameRules& rules, int orderColor, std::optional<int> orderTarget,
                      int cellCount, const std::vector<int>& counters,
                      const std::function<int(int, int)>& random);

}  // namespace qx
