#pragma once

#include <array>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Math.h"
#include "core/Object.h"
#include "puzzle/GameServices.h"
#include "puzzle/LevelDef.h"
#include "puzzle/PieceSource.h"
#include "puzzle/Statistics.h"
#include "puzzle/rules/GameLog.h"
#include "puzzle/rules/GameRandom.h"
#include "puzzle/rules/GameResume.h"
#include "puzzle/rules/GameRules.h"
#include "routine/Routine.h"
#include "routine/Scheduler.h"

namespace qx {

class BlockBehavior;
class MapBehavior;

// The running game: starts from the current level, asks for sets of three
// pieces, scores every drop the board reports, keeps combo, statistics and
// goals, and decides clear, game over and the one continue. It draws nothing:
// it raises events on the hub. The counting itself is GameRules'.
class GameScript : public engine::Component, public GameRules {
  public:
    static constexpr int MAX_CONTINUECOUNT = 1;

    static GameScript* gs;  // the current game
    static void ResetForTest() { gs = nullptr; }

    // Before the object starts: the outside services and the piece source
    // (empty: the piece generator, drawing from services.generatorRandom).
    void Configure(GameServices services, std::unique_ptr<IPieceSource> source = nullptr);

    engine::Ref<MapBehavior> mapScript;  // found in the scene at start when not set
    std::array<engine::Ref<BlockBehavior>, kSlotCount> currBlocks;
    bool isAnimating = false;
    bool isCreatingBlocks = false;
    bool fin = false;
    GameServices::TimePoint puzzleStartTime{};
    int playContinueCount = 0;
    // Slot start positions of the three pieces; the piece source may shift
    // them for the screen ratio when the game starts.
    std::array<engine::Vec3, kSlotCount> blockInitPos{
        {{-100, -225, 0}, {0, -225, 0}, {100, -225, 0}}};

    const LevelDef& currPuzzleInfo() const { return currPuzzleInfo_; }
    float ratio() const { return services_.screenRatio; }
    bool IsNewUser() const;
    const GameServices& services() const { return services_; }

    void InitGame();
    void GetNewBlocks(int customDifficulty);
    void GetNewBlock();
    void OnPlaceBlock(BlockBehavior& block, const std::vector<engine::Vec3>& linePositions,
                      engine::Vec2 scoreEffectPos, bool isPerfect);
    void CheckGameClear();
    void GameClear();
    bool IsGameOver() const;
    void GameOver();
    // Raises the loss: with the continue offer when `canContinue`.
    void DeclareGameOver(bool canContinue);
    bool CanPlayContinue();
    void ResetToPlayContinue();
    int MakeRandomTarget();
    // A painted piece of the order at slot `slot`'s start position; null for an
    // id without a shape. The caller decides which slot holds it.
    BlockBehavior* MakeBlock(const PieceOrder& order, int slot);
    BlockBehavior* MakeBlock(const PieceOrder& order, int slot, const std::vector<int>& counters);

    // The log so far of a seeded game (services.seed set), with the current
    // score as the claimed one.
    GameLog FinishedLog() const;

    // The tutorial step (the tutorial controller's putBlock).
    int TutorialStep() const;
    // Something the rules started is still under way: the end check, piece
    // making, or a timed step of the tutorial.
    bool HasPendingWork() const;
    // Pieces still offered (in a slot, not dropped).
    std::vector<BlockBehavior*> HeldBlocks() const;

  protected:
    int DrawRulesRandom(int min, int max) override { return Random(min, max); }
    void AfterGoalUp(int goalNum, bool counted) override;
    void AfterScoreUp() override;
    void BeforePerfectCounted() override;
    int CurrentHighScore() const override { return services_.highScore; }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    // The game to go on with (services.resume) played again on the rules;
    // nothing for a new game or a log the rules refuse.
    std::optional<ResumedGame> ReplayResumedGame();
    void StartStreams(const ResumedGame* resumed);
    // Sets out the board, held pieces and counters of a resumed game.
    void SetOut(const ResumedGame& resumed);
    void KeepLog();
    bool ContinueAdReady() const;
    engine::Routine GetNewBlocksRoutine(int customDifficulty);
    engine::Routine CheckGameClearRoutine();
    void PaintNewBlock(BlockBehavior& block, const PieceOrder& order,
                       const std::vector<int>& counters);
    static void ApplyPaint(BlockBehavior& block, const PiecePaint& paint);
    void RecordDrop(const BlockBehavior& block);
    long long Frame() const;
    void ClearSlot(int slot);
    void SetTutorialStep(int step);
    void FindBoard();
    int Random(int min, int max);
    int PaintRandom(int min, int max);

    GameServices services_;
    std::unique_ptr<IPieceSource> source_;
    LevelDef currPuzzleInfo_;
    int tutorialPutBlock_ = 0;
    engine::RoutineHandle endCheck_;
    engine::RoutineHandle newBlocks_;
    std::mt19937 rng_{std::random_device{}()};
    std::unique_ptr<GameStreams> streams_;
    GameLogRecorder recorder_;
    bool ended_ = false;       // cleared, lost for good or given up: the log is kept no longer
    long long frameBase_ = 0;  // a resumed game's frames count on from its log's
    // A resumed game that the rules left lost keeps the continue offer they
    // drew for it (the draw is not made again); nothing otherwise.
    std::optional<bool> resumedLossOffer_;
};

}  // namespace qx
