/*
 * Plays a level with the greedy bot directly on RulesGame, with no engine or frames, and records
 * each action as it goes. The game and the recorder start from the same values and are fed in
 * step, so the log describes exactly the game played.
 */
#include "RulesPlay.h"

#include "GreedyBot.h"

namespace qx::sim {

GameLog PlayRulesGame(const LevelDef& level, uint64_t seed, int maxDrops,
                      const DropObserver& observer) {
    RulesGame game(level, seed, 1, 0);
    GameLogRecorder recorder;
    recorder.Begin(seed, level.puzzleNo, 1, 0);
    long long frame = 0;
    while (game.drops() < maxDrops) {
        if (game.state() == RulesGame::State::Over && game.continueOffered()) {
            game.Continue();
            recorder.RecordContinue(++frame);
            continue;
        }
        if (game.state() != RulesGame::State::Playing) break;
        HeldShapes held{};
        for (int slot = 0; slot < RulesGame::kSlotCount; ++slot)
            if (game.slot(slot)) held[slot] = &game.slot(slot)->shape;
        const auto move = ChooseMove(game.grid(), held);
        if (!move || !game.Drop(move->slot, move->row, move->col).empty()) break;
        // Frame numbers are made up but keep rising: a drop at 30, a continue at 31, the next drop
        // at 61.
        frame += 30;
        recorder.RecordDrop(move->slot, move->row, move->col, frame);
        // Fetched before landings are recorded, so the observer gets the drop's own entry.
        const GameLogEntry drop = recorder.log().entries.back();
        // Target icons land before the next drop, in the order they were removed.
        const std::vector<int> removed = game.lastRemovedTargets();
        for (int kind : removed) {
            game.TargetLanded(kind);
            recorder.RecordTargetLanded(kind, frame);
        }
        if (observer) observer(game, drop);
    }
    return recorder.Finish(game.score());
}

}  // namespace qx::sim
