/*
 * Keeps the score, combo, statistics, goal counters and difficulty of a game. A drop passes
 * through BeginDrop, ScoreDrop and FinishDrop in that order: the first shortens the combo window
 * that CalCombo reads in the second, and the third counts the clear. Points and statistics feed
 * GoalUp, whose counters GetProgress reads back for the difficulty and the clear check. PaintPiece
 * stands outside the class and asks it for a target kind.
 */
#include "puzzle/rules/GameRules.h"

#include <algorithm>
#include <string>

#include "puzzle/FloatMath.h"

namespace qx {

namespace {
constexpr float kProgressForFullDifficulty = 0.3f;
constexpr float kExtraLevelDifficulty = 55;
constexpr int kRankingDropsBeforeEasing = 60;
constexpr int kRankingHighScoreDifficulty = 80;
constexpr int kRankingHighScore = 38001;

// Counts above 5 share the key of 5, so a combo of 8 is counted under "combo_5".
std::string Capped(const char* prefix, int n) {
    return prefix + std::to_string(std::min(n, 5));
}
}  // namespace

void GameRules::StartRules(const LevelDef& level) {
    typeNum_ = level.type;
    targets_ = level.targets;
    // The counters take the length of the goal list, so one index serves both rows.
    goalCounter = {std::vector<int>(level.goal.size(), 0), level.goal};
    comboCount_ = 0;
    putCountRemain = 0;
    currScore_ = 0;
    goalPutCount_ticket = DrawRulesRandom(9, 22);
    statistics = Statistics::WithGameKeys();
}

// Lets putCountRemain fall below zero, which CalCombo reads as a lapsed combo. The tutorial never
// reports a new set as due.
bool GameRules::BeginDrop() {
    --putCountRemain;
    --blocksToPlace;
    return blocksToPlace <= 0 && typeNum_ != TYPENUM_TUTORIAL;
}

DropScore GameRules::ScoreDrop(int n, int lines, bool isPerfect) {
    const int perfect = isPerfect ? 1 : 0;
    UpdateStatistics("putCount");

    // Four cells and two lines give 4 + 20 = 24. Outside score and target games this is multiplied
    // by the lines and the combo weight: 48 at weight 1. If the board is also perfect, it is (24 +
    // 77) * 2 * 1, doubled to 404.
    int base = n + SCORE_PERFFECT * perfect + SCORE_PER_LINECLEAR * lines;
    if (lines > 0) {
        CalCombo();
        if (typeNum_ != TYPENUM_SCORE && typeNum_ != TYPENUM_TARGET) {
            base = base * lines * GetComboWeight();
            if (perfect) base *= 2;
        }
    }
    DropScore score;
    score.points = TruncateToInt(scoreWeight * static_cast<float>(base));
    ScoreUp(score.points);

    if (typeNum_ == TYPENUM_SCORE || typeNum_ == TYPENUM_TARGET || typeNum_ == TYPENUM_EXTRA) {
        // A drawn goal of 9 is met on the ninth drop after the count restarts. The next goal is
        // drawn at once, which moves the rules stream on by one draw.
        if (++currPutCount_ticket >= goalPutCount_ticket) {
            currPutCount_ticket = 0;
            goalPutCount_ticket = DrawRulesRandom(9, 22);
            score.coinEarned = true;
        }
    }
    return score;
}

void GameRules::FinishDrop(int lines, bool perfect) {
    if (lines > 0) {
        UpdateStatistics(Capped("lineClear_", lines));
        if (perfect) {
            // The hook has to run before the statistic, because in an extra game that statistic
            // moves goal 3 and so triggers the end check hook.
            BeforePerfectCounted();
            UpdateStatistics("perfect");
        }
    }
    // The tutorial counts drops toward goal 1, whether or not they clear a line.
    if (typeNum_ == TYPENUM_TUTORIAL) GoalUp(1, 1);
}

// Runs on drops that clear a line. After a clear sets the window to 3, a clear on one of the next
// three drops continues the combo; on the fourth, putCountRemain is -1 and the combo restarts at
// 0. From combo 3 on, the window is two drops.
void GameRules::CalCombo() {
    if (putCountRemain < 0) {
        comboCount_ = 0;
    } else {
        ++comboCount_;
        UpdateStatistics(Capped("combo_", comboCount_));
    }
    putCountRemain = comboCount_ <= 2 ? 3 : 2;
}

// Combos 0, 1, 2 and 3 weigh 1, 2, 4 and 6.
int GameRules::GetComboWeight() const {
    return comboCount_ <= 0 ? 1 : 2 * comboCount_;
}

// Counts the key in any game type, but moves goals 1 to 4 in extra games alone. Since the keys are
// capped, combos beyond 5 advance goal 1 as well.
void GameRules::UpdateStatistics(const std::string& key) {
    statistics.Increase(key);
    if (typeNum_ != TYPENUM_EXTRA) return;
    if (key == "combo_5")
        GoalUp(1, 1);
    else if (key == "lineClear_4" || key == "lineClear_5")
        GoalUp(2, 1);
    else if (key == "perfect")
        GoalUp(3, 1);
    else if (key == "putCount")
        GoalUp(4, 1);
}

// ScoreDrop calls this even for zero points, so outside the tutorial each drop reaches
// AfterGoalUp. The tutorial gets there through FinishDrop instead.
void GameRules::ScoreUp(int amount) {
    currScore_ += amount;
    if (typeNum_ == TYPENUM_TUTORIAL) return;
    GoalUp(0, amount);
    AfterScoreUp();
}

void GameRules::GoalUp(int goalNum, int amount) {
    // A goal list shorter than the goal it would count has nothing to advance,
    // but the drop still needs its end check, or a lost game would never end.
    const bool counted = goalNum >= 0 && goalNum < static_cast<int>(goalCounter[0].size());
    if (counted) goalCounter[0][goalNum] += amount;
    AfterGoalUp(goalNum, counted);
}

float GameRules::GetProgress() const {
    if (typeNum_ == TYPENUM_CLASSIC)
        return static_cast<float>(currScore_) / static_cast<float>(CurrentHighScore());
    const std::vector<int>& counters = goalCounter[0];
    const std::vector<int>& goals = goalCounter[1];
    int goalSum = 0, reachedSum = 0;
    for (size_t i = 0; i < goals.size() && i < counters.size(); ++i) {
        if (goals[i] == 0) continue;
        goalSum += goals[i];
        // Capped per goal, so a surplus in one cannot make up for another: goals 100 and 5 with
        // counters 150 and 2 give 102 / 105, not a clear.
        reachedSum += std::min(goals[i], counters[i]);
    }
    return static_cast<float>(reachedSum) / static_cast<float>(goalSum);
}

// Ignores its argument and, in a classic game past 60 drops, also sets scoreWeight, so a call can
// change the points of later scoring. In score and target games the difficulty peaks at 30 percent
// progress: 0.15 at level 2 gives half of 80, which is 40.
int GameRules::GetCurrDifficulty(int) {
    if (typeNum_ == TYPENUM_SCORE || typeNum_ == TYPENUM_TARGET) {
        const float p = std::min(GetProgress() / kProgressForFullDifficulty, 1.0f);
        const int level = placePuzzleLevel;
        const float full = level % 6 == 0 ? 90.0f : level % 6 == 1 ? 50.0f : 80.0f;
        return TruncateToInt(p * full);
    }
    if (typeNum_ == TYPENUM_EXTRA) return TruncateToInt(GetProgress() * kExtraLevelDifficulty);
    if (typeNum_ != TYPENUM_CLASSIC) return 0;

    // With 160 drops and a weighted sum of 70, k is 1 and g is 84, so c becomes 76 and scoreWeight
    // 1.3. Good clears thus lower the difficulty and raise the weight, with c held between 66 and
    // 90.
    int c = statistics.Get("putCount");
    if (c > kRankingDropsBeforeEasing) {
        const int k = TruncateToInt(static_cast<float>(c - 50) * 0.01f);
        const int weighted = 4 * statistics.Get("combo_5") + 2 * statistics.Get("combo_4") +
                             3 * statistics.Get("lineClear_3") + 5 * statistics.Get("lineClear_4") +
                             10 * statistics.Get("lineClear_5") + 7 * statistics.Get("perfect");
        const float g = (static_cast<float>(k) * 0.2f + 1.0f) * static_cast<float>(weighted);
        c -= TruncateToInt(g);
        if (c > 90) {
            c = 90;
            scoreWeight = 1.0f;
        } else if (c > 65) {
            scoreWeight = 1.3f;
        } else {
            c = 66;
            scoreWeight = 1.5f;
        }
    }
    return currScore_ >= kRankingHighScore ? kRankingHighScoreDifficulty : c;
}

bool GameRules::IsGameClear() const {
    return GetProgress() >= 1 && typeNum_ != TYPENUM_CLASSIC;
}

// Draws evenly among "no target" and the listed kinds, and draws again for a kind whose goal is
// met. With two open kinds each outcome has one chance in three; once one is finished, the other
// two have a half each.
int GameRules::MakeRandomTarget(const std::vector<int>& counters,
                                const std::function<int(int, int)>& random) const {
    const std::vector<int>& goals = goalCounter[1];
    // Without a goal left to reach only "no target" can end the draws.
    while (true) {
        const int i = random(-1, static_cast<int>(targets_.size()) - 1);
        if (i == -1) return -1;
        const int kind = targets_[i];
        if (kind < static_cast<int>(counters.size()) && kind < static_cast<int>(goals.size()) &&
            counters[kind] < goals[kind])
            return kind;
    }
}

PiecePaint PaintPiece(const GameRules& rules, int orderColor, std::optional<int> orderTarget,
                      int cellCount, const std::vector<int>& counters,
                      const std::function<int(int, int)>& random) {
    PiecePaint paint;
    // Drawn before the cell check, so a piece without cells still uses up a colour draw. The order
    // and number of draws here decide what later pieces of the same seed look like.
    paint.colorNum = orderColor >= 1 && orderColor <= 7 ? orderColor : random(1, 7);
    if (cellCount <= 0) return paint;
    if (orderTarget) {
        if (*orderTarget != -1) {
            paint.targetCell = 0;
            paint.targetKind = *orderTarget;
        }
    } else if (rules.typeNum() == GameRules::TYPENUM_TARGET) {
        const int kind = rules.MakeRandomTarget(counters, random);
        if (kind != -1) {
            paint.targetCell = random(0, cellCount - 1);
            paint.targetKind = kind;
        }
    }
    return paint;
}

}  // namespace qx
