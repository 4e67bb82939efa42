/*
 * Plays one level with the greedy bot on the game component, without a screen, and returns the log
 * that component kept. Hub events only set flags or queue target kinds; the drop loop acts on them
 * after the frames have settled. The hub and GameScript are reset through static calls before
 * anything subscribes, so two runs must not overlap in one process.
 */
#include "RecordedGame.h"

#include <utility>
#include <vector>

#include "ClientDriver.h"
#include "GreedyBot.h"
#include "core/GameObject.h"
#include "core/Runtime.h"
#include "puzzle/BlockBehavior.h"
#include "puzzle/BoardBuilder.h"
#include "puzzle/DropDriver.h"
#include "puzzle/GameScript.h"
#include "puzzle/MapBehavior.h"
#include "ui/EventHandler.h"

namespace qx::sim {

GameLog PlayRecordedGame(const LevelDef& level, uint64_t seed, int maxDrops,
                         std::optional<GameLog> resumeFrom) {
    engine::Runtime runtime;
    EventHandler::ResetForTest();
    GameScript::ResetForTest();
    bool over = false, cleared = false, continueOffered = false;
    auto& hub = EventHandler::Get();
    hub.onGameLevelFail.Subscribe([&](bool canContinue) {
        over = true;
        continueOffered = canContinue;
    });
    hub.onGameLevelClear.Subscribe([&](float) { cleared = true; });
    // Removed targets' icons land once the drop's frame is over, before the next drop.
    std::vector<int> flying;
    hub.onDestroyTarget.Subscribe([&flying](const std::vector<engine::Vec3>& removed) {
        for (const engine::Vec3& target : removed) flying.push_back(static_cast<int>(target.z));
    });

    GameServices services;
    services.currPuzzleLevel = level.puzzleNo;
    services.findLevel = [level](int key, LevelDef& out) {
        if (key != level.puzzleNo) return false;
        out = level;
        return true;
    };
    services.seed = seed;
    services.resume = std::move(resumeFrom);
    services.rewardedAdReady = [] { return true; };
    // A constant time keeps the wall clock out of the run.
    services.now = [] { return GameServices::TimePoint{}; };

    MapBehavior* board = BoardBuilder::Build();
    auto* game = engine::GameObject::Create("GameScript")->AddComponent<GameScript>();
    game->mapScript = board;
    game->Configure(std::move(services));
    runtime.Step(kFrameSeconds);
    Settle(runtime, *game);
    auto land = [&] {
        // Emptying the queue first lets a handler that removes more targets append to it without
        // disturbing this loop.
        const std::vector<int> kinds = std::exchange(flying, {});
        for (int kind : kinds) hub.onFinish_scoreEffect_1.Raise(kind);
        Settle(runtime, *game);
    };

    while (!cleared && game->statistics.Get("putCount") < maxDrops) {
        if (over) {
            if (!continueOffered) break;
            // Cleared before the raise, so a new failure during it or the settling is seen on the
            // next pass.
            over = continueOffered = false;
            hub.onClick_continueGameButton.Raise();
            Settle(runtime, *game);
            continue;
        }
        const std::optional<BotMove> move = ChooseMove(board->CopyMapState(), Held(*game));
        BlockBehavior* piece = move ? game->currBlocks[move->slot].get() : nullptr;
        // Also ends the game when no held piece fits; the null test must come before the
        // dereference.
        if (!piece || !DropDriver::Hover(*board, *piece, move->row, move->col).ok) break;
        DropDriver::Release(*piece);
        runtime.Step(kFrameSeconds);
        Settle(runtime, *game);
        land();
    }
    GameLog log = game->FinishedLog();
    // The handlers capture this function's locals by reference, so the hub must not keep them past
    // the return.
    EventHandler::ResetForTest();
    return log;
}

}  // namespace qx::sim
