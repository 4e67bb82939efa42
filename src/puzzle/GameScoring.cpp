// A drop as the screen hears of it; the counting is GameRules'.
#include "puzzle/BlockBehavior.h"
#include "puzzle/GameScript.h"
#include "ui/EventHandler.h"

namespace qx {

void GameScript::OnPlaceBlock(BlockBehavior& block, const std::vector<engine::Vec3>& linePositions,
                              engine::Vec2 scoreEffectPos, bool isPerfect) {
    auto& hub = EventHandler::Get();
    const int n = block.blockNum();
    const int lines = static_cast<int>(linePositions.size());
    // Logged before a new set can be requested: RecordDrop finds the slot by looking for this
    // piece in currBlocks, and making a set clears those slots.
    RecordDrop(block);

    if (BeginDrop()) GetNewBlocks(0);
    const DropScore score = ScoreDrop(n, lines, isPerfect);
    if (score.coinEarned) hub.onTicketEffect.Raise(1);

    hub.onPlaceBlock.Raise(n);
    // The n already raised by onPlaceBlock is taken off here, so a 4-cell drop worth 18 points
    // raises 4 and then 14.
    if (lines > 0)
        hub.onLineClear.Raise(score.points - n, block.colorNum, linePositions, scoreEffectPos);
    FinishDrop(lines, isPerfect);
}

void GameScript::BeforePerfectCounted() {
    EventHandler::Get().onPerfect.Raise();
}

void GameScript::AfterScoreUp() {
    if (typeNum_ == TYPENUM_CLASSIC && services_.checkHighScore)
        services_.checkHighScore(currScore_);
}

// The end check starts even when the goal was not counted.
void GameScript::AfterGoalUp(int goalNum, bool counted) {
    if (counted) EventHandler::Get().onGoalUp.Raise(goalNum);
    CheckGameClear();
}

int GameScript::MakeRandomTarget() {
    // Going through PaintRandom keeps this draw off the rules stream in a verified game.
    return GameRules::MakeRandomTarget(goalCounter[0],
                                       [this](int a, int b) { return PaintRandom(a, b); });
}

}  // namespace qx
