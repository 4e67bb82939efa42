#pragma once

#include <array>
#include <memory>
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
#include "routine/Routine.h"
#include "routine/Scheduler.h"

namespace qx {

class BlockBehavior;
class MapBehavior;

// The running game: starts from the current level, asks for sets of three
// pieces, scores every drop the board reports, keeps combo, statistics and
// goals, and decides clear, game over and the one continue. It draws nothing:
// it raises events on the hub.
class GameScript : public engine::Component {
  public:
    static constexpr int TYPENUM_SCORE = 0;
    static constexpr int TYPENUM_TARGET = 1;
    static constexpr int TYPENUM_EXTRA = 2;
    static constexpr int TYPENUM_CLASSIC = 99;
    static constexpr int TYPENUM_TUTORIAL = -1;
    static constexpr int SCORE_PER_LINECLEAR = 10;
    static constexpr int SCORE_PERFFECT = 77;
    static constexpr int MAX_CONTINUECOUNT = 1;
    static constexpr int kSlotCount = 3;

    static GameScript* gs;  // the current game
    static void ResetForTest() { gs = nullptr; }

    // Before the object starts: the outside services and the piece source
    // (empty: the piece generator, drawing from services.generatorRandom).
    void Configure(GameServices services, std::unique_ptr<IPieceSource> source = nullptr);

    engine::Ref<MapBehavior> mapScript;  // found in the scene at start when not set
    int blocksToPlace = kSlotCount;
    std::array<engine::Ref<BlockBehavior>, kSlotCount> currBlocks;
    std::array<std::vector<int>, 2> goalCounter;  // [progress counters, goal values]
    int putCountRemain = 0;
    Statistics statistics;
    float scoreWeight = 1;
    int currPutCount_ticket = 0;
    int goalPutCount_ticket = 0;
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
    int typeNum() const { return typeNum_; }
    int comboCount() const { return comboCount_; }
    int currScore() const { return currScore_; }
    float ratio() const { return services_.screenRatio; }
    bool IsNewUser() const;
    const GameServices& services() const { return services_; }

    void InitGame();
    void GetNewBlocks(int customDifficulty);
    void GetNewBlock();
    void OnPlaceBlock(BlockBehavior& block, const std::vector<engine::Vec3>& linePositions,
                      engine::Vec2 scoreEffectPos, bool isPerfect);
    void CalCombo();
    int GetComboWeight() const;
    void UpdateStatistics(const std::string& key);
    void ScoreUp(int amount);
    void GoalUp(int goalNum, int amount);
    void onDestroyTarget(int targetType);
    float GetProgress() const;
    int GetCurrDifficulty(int defaultDifficulty = 0);
    void CheckGameClear();
    bool IsGameClear() const;
    void GameClear();
    bool IsGameOver() const;
    void GameOver();
    bool CanPlayContinue();
    void ResetToPlayContinue();
    int MakeRandomTarget();
    // A painted piece of the order at slot `slot`'s start position; null for an
    // id without a shape. The caller decides which slot holds it.
    BlockBehavior* MakeBlock(const PieceOrder& order, int slot);

    // The tutorial step (the tutorial controller's putBlock).
    int TutorialStep() const;
    // Something the rules started is still under way: the end check, piece
    // making, or a timed step of the tutorial.
    bool HasPendingWork() const;
    // Pieces still offered (in a slot, not dropped).
    std::vector<BlockBehavior*> HeldBlocks() const;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Routine GetNewBlocksRoutine(int customDifficulty);
    engine::Routine CheckGameClearRoutine();
    void PaintNewBlock(BlockBehavior& block, const PieceOrder& order);
    void ClearSlot(int slot);
    void SetTutorialStep(int step);
    void FindBoard();
    int Random(int min, int max);

    GameServices services_;
    std::unique_ptr<IPieceSource> source_;
    LevelDef currPuzzleInfo_;
    int typeNum_ = TYPENUM_CLASSIC;
    int comboCount_ = 0;
    int currScore_ = 0;
    int tutorialPutBlock_ = 0;
    engine::RoutineHandle endCheck_;
    engine::RoutineHandle newBlocks_;
    std::mt19937 rng_{std::random_device{}()};
};

}  // namespace qx
