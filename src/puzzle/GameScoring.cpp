// Scoring, combo, statistics, goals, progress and difficulty of a game.
#include <algorithm>
#include <string>

#include "puzzle/BlockBehavior.h"
#include "puzzle/FloatMath.h"
#include "puzzle/GameScript.h"
#include "ui/EventHandler.h"

namespace qx {

namespace {
constexpr float kProgressForFullDifficulty = 0.3f;
constexpr float kExtraLevelDifficulty = 55;
constexpr int kRankingDropsBeforeEasing = 60;
constexpr int kRankingHighScoreDifficulty = 80;
constexpr int kRankingHighScore = 38001;

std::string Capped(const char* prefix, int n) {
    return prefix + std::to_string(std::min(n, 5));
}
}  // namespace

void GameScript::OnPlaceBlock(BlockBehavior& block, const std::vector<engine::Vec3>& linePositions,
                              engine::Vec2 scoreEffectPos, bool isPerfect) {
    auto& hub = EventHandler::Get();
    const int n = block.blockNum();
    const int lines = static_cast<int>(linePositions.size());
    const int perfect = isPerfect ? 1 : 0;

    --putCountRemain;
    --blocksToPlace;
    if (blocksToPlace <= 0 && typeNum_ != TYPENUM_TUTORIAL) GetNewBlocks(0);

    UpdateStatistics("putCount");

    int base = n + SCORE_PERFFECT * perfect + SCORE_PER_LINECLEAR * lines;
    if (lines > 0) {
        CalCombo();
        if (typeNum_ != TYPENUM_SCORE && typeNum_ != TYPENUM_TARGET) {
            base = base * lines * GetComboWeight();
            if (perfect) base *= 2;
        }
    }
    const int points = TruncateToInt(scoreWeight * static_cast<float>(base));
    ScoreUp(points);

    if (typeNum_ == TYPENUM_SCORE || typeNum_ == TYPENUM_TARGET || typeNum_ == TYPENUM_EXTRA) {
        if (++currPutCount_ticket >= goalPutCount_ticket) {
            currPutCount_ticket = 0;
            goalPutCount_ticket = Random(9, 22);
            hub.onTicketEffect.Raise(1);
        }
    }

    hub.onPlaceBlock.Raise(n);
    if (lines > 0) {
        hub.onLineClear.Raise(points - n, block.colorNum, linePositions, scoreEffectPos);
        UpdateStatistics(Capped("lineClear_", lines));
        if (perfect) {
            hub.onPerfect.Raise();
            UpdateStatistics("perfect");
        }
    }
    if (typeNum_ == TYPENUM_TUTORIAL) GoalUp(1, 1);
}

void GameScript::CalCombo() {
    if (putCountRemain < 0) {
        comboCount_ = 0;
    } else {
        ++comboCount_;
        UpdateStatistics(Capped("combo_", comboCount_));
    }
    putCountRemain = comboCount_ <= 2 ? 3 : 2;
}

int GameScript::GetComboWeight() const {
    return comboCount_ <= 0 ? 1 : 2 * comboCount_;
}

void GameScript::UpdateStatistics(const std::string& key) {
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

void GameScript::ScoreUp(int amount) {
    currScore_ += amount;
    if (typeNum_ == TYPENUM_TUTORIAL) return;
    GoalUp(0, amount);
    if (typeNum_ == TYPENUM_CLASSIC && services_.checkHighScore)
        services_.checkHighScore(currScore_);
}

void GameScript::GoalUp(int goalNum, int amount) {
    // A goal list shorter than the goal it would count has nothing to advance,
    // but the drop still needs its end check, or a lost game would never end.
    if (goalNum >= 0 && goalNum < static_cast<int>(goalCounter[0].size())) {
        goalCounter[0][goalNum] += amount;
        EventHandler::Get().onGoalUp.Raise(goalNum);
    }
    CheckGameClear();
}

void GameScript::onDestroyTarget(int targetType) {
    GoalUp(targetType, 1);
}

float GameScript::GetProgress() const {
    if (typeNum_ == TYPENUM_CLASSIC)
        return static_cast<float>(currScore_) / static_cast<float>(services_.highScore);
    const std::vector<int>& counters = goalCounter[0];
    const std::vector<int>& goals = goalCounter[1];
    int goalSum = 0, reachedSum = 0;
    for (size_t i = 0; i < goals.size() && i < counters.size(); ++i) {
        if (goals[i] == 0) continue;
        goalSum += goals[i];
        reachedSum += std::min(goals[i], counters[i]);
    }
    return static_cast<float>(reachedSum) / static_cast<float>(goalSum);
}

int GameScript::GetCurrDifficulty(int) {
    if (typeNum_ == TYPENUM_SCORE || typeNum_ == TYPENUM_TARGET) {
        const float p = std::min(GetProgress() / kProgressForFullDifficulty, 1.0f);
        const int level = services_.placePuzzleLevel;
        const float full = level % 6 == 0 ? 90.0f : level % 6 == 1 ? 50.0f : 80.0f;
        return TruncateToInt(p * full);
    }
    if (typeNum_ == TYPENUM_EXTRA) return TruncateToInt(GetProgress() * kExtraLevelDifficulty);
    if (typeNum_ != TYPENUM_CLASSIC) return 0;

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

int GameScript::MakeRandomTarget() {
    const std::vector<int>& targets = currPuzzleInfo_.targets;
    while (true) {
        const int i = Random(-1, static_cast<int>(targets.size()) - 1);
        if (i == -1) return -1;
        const int kind = targets[i];
        if (kind < static_cast<int>(goalCounter[0].size()) &&
            goalCounter[0][kind] < goalCounter[1][kind])
            return kind;
    }
}

}  // namespace qx
