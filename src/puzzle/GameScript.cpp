#include "puzzle/GameScript.h"

#include "core/GameObject.h"
#include "core/Runtime.h"
#include "puzzle/BlockBehavior.h"
#include "puzzle/GeneratorPieceSource.h"
#include "puzzle/MapBehavior.h"
#include "puzzle/SoleBlock.h"
#include "puzzle/generator/NewBlocksDifficulty.h"
#include "routine/Waits.h"
#include "ui/EventHandler.h"
#include "ui/ExFunctions.h"

namespace qx {

GameScript* GameScript::gs = nullptr;

namespace {
constexpr int kTutorialShape = 11;  // the 2x2 square
constexpr int kTutorialSlotPosition = 1;
constexpr double kTutorialNextMapDelay = 0.5;
constexpr double kTutorialEndDelay = 1.8;

BlockBehavior::Build PieceBuild(const GameServices& services) {
    return services.plainPieces ? BlockBehavior::Build::Plain : BlockBehavior::Build::FromTemplate;
}
}  // namespace

void GameScript::Configure(GameServices services, std::unique_ptr<IPieceSource> source) {
    services_ = std::move(services);
    source_ = std::move(source);
}

void GameScript::Awake() {
    gs = this;
}

void GameScript::Start() {
    EventHandler::Get().playBGM.Raise(1);
    if (services_.setMultiTouchEnabled) services_.setMultiTouchEnabled(false);
    InitGame();
    if (services_.loadRewardedAd) services_.loadRewardedAd(0);
    if (services_.loadInterstitialAd) services_.loadInterstitialAd();
}

void GameScript::OnDestroy() {
    if (services_.updatePuzzleModeTime) services_.updatePuzzleModeTime(typeNum_, puzzleStartTime);
    if (gs == this) gs = nullptr;
}

bool GameScript::IsNewUser() const {
    if (typeNum_ != TYPENUM_CLASSIC && services_.placePuzzleLevel <= 5) return true;
    return services_.toDoTutorial;
}

int GameScript::Random(int min, int max) {
    if (services_.randomRange) return services_.randomRange(min, max);
    return std::uniform_int_distribution<int>(min, max)(rng_);
}

void GameScript::FindBoard() {
    if (mapScript) return;
    auto& scene = engine::Runtime::Current().scene();
    for (size_t i = 0; i < scene.rootCount() && !mapScript; ++i)
        mapScript = scene.GetRoot(i)->GetComponentInChildren<MapBehavior>(true);
}

void GameScript::InitGame() {
    auto& hub = EventHandler::Get();
    hub.onFinish_scoreEffect_1.Subscribe(this, [this](int kind) { onDestroyTarget(kind); });
    hub.onClick_continueGameButton.Subscribe(this, [this] {
        engine::Ref<GameScript> self(this);
        auto resume = [self] {
            if (auto* game = self.get()) game->ResetToPlayContinue();
        };
        if (services_.waitForSave)
            services_.waitForSave(resume);
        else
            resume();
    });

    const int key = services_.currPuzzleLevel;
    if (!(services_.findLevel && services_.findLevel(key, currPuzzleInfo_)) &&
        !LevelDef::FindBuiltIn(key, currPuzzleInfo_)) {
        // A level missing from the content must not end in a broken board.
        ExFunctions::LogError("Unknown puzzle level " + std::to_string(key) +
                              "; playing the ranking mode");
        currPuzzleInfo_ = LevelDef::Ranking();
    }
    typeNum_ = currPuzzleInfo_.type;

    goalCounter = {std::vector<int>(currPuzzleInfo_.goal.size(), 0), currPuzzleInfo_.goal};
    comboCount_ = 0;
    putCountRemain = 0;
    currScore_ = 0;
    goalPutCount_ticket = Random(9, 22);
    puzzleStartTime = services_.now ? services_.now() : std::chrono::system_clock::now();
    statistics = Statistics::WithGameKeys();

    if (services_.toDoTutorial) {
        if (services_.startTutorial) services_.startTutorial();
        if (services_.saveTotalUserInfo) services_.saveTotalUserInfo();
    }

    FindBoard();
    if (auto* board = mapScript.get()) {
        board->gameScript = this;
        board->InitMapInfo(currPuzzleInfo_.mapInfo);
        board->InitMapState();
    } else {
        ExFunctions::LogError("The puzzle scene has no board");
    }

    if (!source_) source_ = std::make_unique<GeneratorPieceSource>(services_.generatorRandom);
    source_->InitBlockGenerator(services_.screenRatio, blockInitPos);

    for (int slot = 0; slot < kSlotCount; ++slot) currBlocks[slot] = nullptr;
    GetNewBlocks(0);
    hub.onGameLevelStart.Raise();
}

void GameScript::GetNewBlocks(int customDifficulty) {
    if (typeNum_ == TYPENUM_TUTORIAL) {
        GetNewBlock();
        return;
    }
    newBlocks_ = engine::StartRoutine(this, GetNewBlocksRoutine(customDifficulty));
}

engine::Routine GameScript::GetNewBlocksRoutine(int customDifficulty) {
    isCreatingBlocks = true;
    const int difficulty = NewBlocksDifficulty(GetCurrDifficulty(), services_.failCount,
                                               typeNum_ == TYPENUM_CLASSIC, customDifficulty);
    // The set is made from the board as it is now; later drops do not change it.
    const board::Grid currentMap = mapScript ? mapScript->CopyMapState() : board::Grid{};

    auto ret = engine::MakeReturnable<PieceSet>();
    co_await source_->GetBlocks(ret, difficulty, currentMap);

    for (int slot = 0; slot < kSlotCount; ++slot) {
        ClearSlot(slot);
        if (slot < static_cast<int>(ret->value.size()))
            currBlocks[slot] = MakeBlock(ret->value[slot], slot);
    }
    blocksToPlace = kSlotCount;
    isCreatingBlocks = false;
}

void GameScript::GetNewBlock() {
    ClearSlot(0);
    PieceOrder order{kTutorialShape, TutorialStep() * 2 + 1, std::nullopt, false};
    BlockBehavior* piece = BlockBehavior::Create(
        order.shapeId, blockInitPos[kTutorialSlotPosition], false, nullptr, PieceBuild(services_));
    if (piece) PaintNewBlock(*piece, order);
    currBlocks[0] = piece;
}

BlockBehavior* GameScript::MakeBlock(const PieceOrder& order, int slot) {
    BlockBehavior* piece = BlockBehavior::Create(order.shapeId, blockInitPos[slot], order.isRandom,
                                                 nullptr, PieceBuild(services_));
    if (!piece) {
        ExFunctions::LogError("No piece shape " + std::to_string(order.shapeId));
        return nullptr;
    }
    PaintNewBlock(*piece, order);
    return piece;
}

void GameScript::PaintNewBlock(BlockBehavior& block, const PieceOrder& order) {
    int colour = order.colorNum;
    if (colour < 1 || colour > 7)
        colour = typeNum_ == TYPENUM_TUTORIAL ? TutorialStep() * 2 + 1 : Random(1, 7);
    block.PaintBlock(colour);
    const auto& cells = block.cells();
    if (cells.empty()) return;
    if (order.target) {
        if (*order.target != -1) cells.front()->setTarget(*order.target);
    } else if (typeNum_ == TYPENUM_TARGET) {
        const int kind = MakeRandomTarget();
        if (kind != -1) cells[Random(0, static_cast<int>(cells.size()) - 1)]->setTarget(kind);
    }
}

void GameScript::ClearSlot(int slot) {
    if (auto* piece = currBlocks[slot].get()) engine::GameObject::Destroy(&piece->gameObject());
    currBlocks[slot] = nullptr;
}

std::vector<BlockBehavior*> GameScript::HeldBlocks() const {
    std::vector<BlockBehavior*> held;
    for (const auto& slot : currBlocks)
        if (auto* piece = slot.get(); piece && !piece->gameObject().isDestroyPending())
            held.push_back(piece);
    return held;
}

int GameScript::TutorialStep() const {
    return services_.getTutorialPutBlock ? services_.getTutorialPutBlock() : tutorialPutBlock_;
}

void GameScript::SetTutorialStep(int step) {
    if (services_.setTutorialPutBlock)
        services_.setTutorialPutBlock(step);
    else
        tutorialPutBlock_ = step;
}

bool GameScript::HasPendingWork() const {
    return endCheck_.IsRunning() || newBlocks_.IsRunning() || isCreatingBlocks;
}

void GameScript::CheckGameClear() {
    endCheck_.Stop();
    endCheck_ = engine::StartRoutine(this, CheckGameClearRoutine());
}

engine::Routine GameScript::CheckGameClearRoutine() {
    co_await engine::WaitUntil([this] { return !isAnimating && !isCreatingBlocks; });
    if (IsGameClear()) {
        if (typeNum_ != TYPENUM_TUTORIAL) {
            GameClear();
            co_return;
        }
        EventHandler::Get().onPerfect.Raise();
        co_await engine::WaitSeconds(kTutorialEndDelay);
        if (services_.loadScene_puzzle_rank) services_.loadScene_puzzle_rank();
        co_return;
    }
    if (IsGameOver()) {
        GameOver();
        co_return;
    }
    if (typeNum_ == TYPENUM_TUTORIAL) {
        co_await engine::WaitSeconds(kTutorialNextMapDelay);
        SetTutorialStep(TutorialStep() + 1);
        if (auto* board = mapScript.get()) board->InitMapState();
        GetNewBlock();
        EventHandler::Get().onTutorialGameNextMap.Raise();
    }
}

bool GameScript::IsGameClear() const {
    return GetProgress() >= 1 && typeNum_ != TYPENUM_CLASSIC;
}

void GameScript::GameClear() {
    if (fin) return;
    for (BlockBehavior* piece : HeldBlocks()) piece->ResetPos();
    if (services_.onPuzzleClear) services_.onPuzzleClear(currPuzzleInfo_, puzzleStartTime);
    fin = true;
    EventHandler::Get().onGameLevelClear.Raise(typeNum_ == TYPENUM_EXTRA ? 0.5f : 0.2f);
}

bool GameScript::IsGameOver() const {
    const std::vector<BlockBehavior*> held = HeldBlocks();
    if (held.empty() || !mapScript) return false;
    for (BlockBehavior* piece : held)
        if (mapScript->checkAvailable(piece->blockShape)) return false;
    return true;
}

void GameScript::GameOver() {
    for (BlockBehavior* piece : HeldBlocks()) {
        piece->acceptsTouches = false;
        piece->ResetPos();
    }
    if (services_.logAnalyticsEvent)
        services_.logAnalyticsEvent("puzzle_fail", "level", services_.currPuzzleLevel);
    if (CanPlayContinue()) {
        EventHandler::Get().onGameLevelFail.Raise(true);
        ++playContinueCount;
    } else {
        EventHandler::Get().onGameLevelFail.Raise(false);
    }
}

bool GameScript::CanPlayContinue() {
    return playContinueCount < MAX_CONTINUECOUNT && Random(0, 9) < 6 && services_.rewardedAdReady &&
           services_.rewardedAdReady();
}

void GameScript::ResetToPlayContinue() {
    for (int slot = 0; slot < kSlotCount; ++slot) ClearSlot(slot);
    GetNewBlocks(1);
}

}  // namespace qx
