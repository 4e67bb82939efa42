/*
 * Runs one puzzle game: sets up the rules, board and piece slots, hands out pieces, and decides
 * when the game is won, lost or continued. Start leads to InitGame, which either starts fresh
 * rules or takes them over from a replayed log, then fills the slots. New sets arrive through a
 * coroutine that waits on the piece source, and the end check is a second coroutine that waits
 * until that set and any animation are done. With a seed, random draws come from separate streams
 * and drops, landed targets and continues are recorded, so the game can be replayed. Configure has
 * to come before Start, because InitGame reads the services.
 */
#include "puzzle/GameScript.h"

#include <algorithm>
#include <utility>

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Runtime.h"
#include "puzzle/BlockBehavior.h"
#include "puzzle/BlockShapes.h"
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
// The tutorial's single piece rests at the position of slot 1 but is tracked in currBlocks[0].
constexpr int kTutorialSlotPosition = 1;
constexpr double kTutorialNextMapDelay = 0.5;
constexpr double kTutorialEndDelay = 1.8;

BlockBehavior::Build PieceBuild(const GameServices& services) {
    return services.plainPieces ? BlockBehavior::Build::Plain : BlockBehavior::Build::FromTemplate;
}
}  // namespace

// A null source is allowed: InitGame then makes a GeneratorPieceSource from the services'
// generator random.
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
    // Another instance may already have taken over gs in its Awake, so it is cleared only while it
    // still points here.
    if (gs == this) gs = nullptr;
}

bool GameScript::IsNewUser() const {
    if (typeNum_ != TYPENUM_CLASSIC && services_.placePuzzleLevel <= 5) return true;
    return services_.toDoTutorial;
}

// The seeded rules stream wins over the injected function, which wins over the local generator.
// The local one includes both ends, so Random(0, 9) has ten outcomes.
int GameScript::Random(int min, int max) {
    if (streams_) return streams_->rules->Range(min, max);
    if (services_.randomRange) return services_.randomRange(min, max);
    return std::uniform_int_distribution<int>(min, max)(rng_);
}

// Seeded games paint from their own stream, so the number of paint draws does not shift the rule
// draws. Without a seed both share one source.
int GameScript::PaintRandom(int min, int max) {
    return streams_ ? streams_->paint->Range(min, max) : Random(min, max);
}

// frameBase_ carries a resumed game's frame numbers on from its log, since the engine's own count
// starts again with each run.
long long GameScript::Frame() const {
    return engine::Runtime::Current().time().frameCount() + frameBase_;
}

// Nothing is handed over once ended_ is set, so a finished game is not kept as one to go on with.
void GameScript::KeepLog() {
    if (streams_ && !ended_ && services_.keepLog) services_.keepLog(recorder_.log());
}

void GameScript::RecordDrop(const BlockBehavior& block) {
    if (!streams_ || block.blockShape.empty() || block.cells().empty()) return;
    int slot = 0;
    while (slot < kSlotCount && currBlocks[slot].get() != &block) ++slot;
    // The log stores the anchor, not the first cell, so the first cell's own offset is taken off.
    // With first offset 6 the cell is one row down and one column right of the anchor (6 / 5 and 6
    // % 5); if it lies at row 3, column 4, the recorded anchor is row 2, column 3.
    const int first = block.blockShape.front();
    const int posValue = block.cells().front()->position;
    recorder_.RecordDrop(slot, board::RowOfPosValue(posValue) - first / BlockShapes::kGridWidth,
                         board::ColumnOfPosValue(posValue) - first % BlockShapes::kGridWidth,
                         Frame());
    KeepLog();
}

GameLog GameScript::FinishedLog() const {
    return recorder_.Finish(currScore_);
}

// Keeps a board that is already assigned; otherwise takes the first one under the scene roots,
// inactive objects included. mapScript stays null when there is none, and the callers check for
// that.
void GameScript::FindBoard() {
    if (mapScript) return;
    auto& scene = engine::Runtime::Current().scene();
    for (size_t i = 0; i < scene.rootCount() && !mapScript; ++i)
        mapScript = scene.GetRoot(i)->GetComponentInChildren<MapBehavior>(true);
}

// The order matters: the level is found first, the log is replayed against it, the streams start
// from that replay, and the piece source is made only after the streams have set its random. Slots
// are filled last, when board and goals are in place.
void GameScript::InitGame() {
    auto& hub = EventHandler::Get();
    hub.onFinish_scoreEffect_1.Subscribe(this, [this](int kind) {
        // The landing is recorded before it takes effect, and the log is kept afterwards. Kinds
        // outside 1 to 6 still reach onDestroyTarget but leave no trace in the log.
        if (streams_ && kind >= 1 && kind <= 6) recorder_.RecordTargetLanded(kind, Frame());
        onDestroyTarget(kind);
        if (kind >= 1 && kind <= 6) KeepLog();
    });
    hub.onGiveUpContinue.Subscribe(this, [this] { ended_ = true; });
    hub.onClick_continueGameButton.Subscribe(this, [this] {
        // The save may finish after this object is gone; the reference then yields null and the
        // continue is dropped.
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
    // The injected lookup goes first and the built-in levels are the fallback.
    if (!(services_.findLevel && services_.findLevel(key, currPuzzleInfo_)) &&
        !LevelDef::FindBuiltIn(key, currPuzzleInfo_)) {
        // A level missing from the content must not end in a broken board.
        ExFunctions::LogError("Unknown puzzle level " + std::to_string(key) +
                              "; playing the ranking mode");
        currPuzzleInfo_ = LevelDef::Ranking();
    }

    // Has to run before placePuzzleLevel is copied and the rules start, because a successful
    // replay overwrites the level and fail count in services_.
    std::optional<ResumedGame> resumed = ReplayResumedGame();
    StartStreams(resumed ? &*resumed : nullptr);
    placePuzzleLevel = services_.placePuzzleLevel;
    if (resumed)
        GameRules::operator=(resumed->game->rules());
    else
        StartRules(currPuzzleInfo_);
    puzzleStartTime = services_.now ? services_.now() : std::chrono::system_clock::now();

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
    if (resumed)
        SetOut(*resumed);
    else
        GetNewBlocks(0);
    hub.onGameLevelStart.Raise();
    // A game kept at its end gets no further drop to trigger the end check, so it is started here.
    if (resumed && resumed->game->HasEnded()) CheckGameClear();
}

// Gives a value only when a seed and a log are both present, the seeds match and the replay
// succeeds. A refused log is reported and a new game starts with the service values untouched.
std::optional<ResumedGame> GameScript::ReplayResumedGame() {
    if (!services_.seed || !services_.resume) return std::nullopt;
    std::string error = "the log is of another seed";
    std::optional<ResumedGame> resumed;
    if (services_.resume->seed == *services_.seed)
        resumed = ResumeGameLog(*services_.resume, currPuzzleInfo_, error);
    if (!resumed) {
        ExFunctions::LogError("The game kept cannot go on (" + error + "); a new one starts");
        return std::nullopt;
    }
    // The game goes on with the values it was started with.
    services_.placePuzzleLevel = resumed->log.placePuzzleLevel;
    services_.failCount = resumed->log.failCount;
    return resumed;
}

// Does nothing without a seed, which leaves streams_ null; that is how the rest of the class tells
// an unrecorded game. A resumed game forks the replay's streams instead of seeding new ones, so
// draws already made are not dealt again.
void GameScript::StartStreams(const ResumedGame* resumed) {
    if (!services_.seed) return;
    streams_ = std::make_unique<GameStreams>(resumed ? resumed->game->streams().Fork()
                                                     : GameStreams(*services_.seed));
    services_.generatorRandom = streams_->generator;
    if (resumed)
        recorder_.Resume(resumed->log);
    else
        recorder_.Begin(*services_.seed, services_.currPuzzleLevel, services_.placePuzzleLevel,
                        services_.failCount);
}

// Rebuilds the scene side of a replayed game: board, pieces, continue count and frame base. Pieces
// get the paint the replay worked out, through ApplyPaint, so no random number is drawn here.
void GameScript::SetOut(const ResumedGame& resumed) {
    const RulesGame& rules = *resumed.game;
    if (auto* board = mapScript.get()) board->SetOut(rules.board());
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const std::optional<OfferedPiece>& offered = rules.slot(slot);
        if (!offered) continue;
        BlockBehavior* piece = BlockBehavior::Create(offered->shapeId, blockInitPos[slot], false,
                                                     nullptr, PieceBuild(services_));
        if (piece) ApplyPaint(*piece, offered->paint);
        currBlocks[slot] = piece;
    }
    playContinueCount = rules.continuesTaken();
    // A loss is declared again by the end check, using the stored answer instead of a new draw. If
    // one continue was counted for a standing offer, the count goes from 1 to 0 here and back to 1
    // in DeclareGameOver.
    if (rules.state() == RulesGame::State::Over) {
        resumedLossOffer_ = rules.continueOffered();
        // The offer is counted again when it is made.
        if (rules.continueOffered()) --playContinueCount;
    }
    const long long lastFrame = resumed.log.entries.empty() ? 0 : resumed.log.entries.back().frame;
    // With a last entry at frame 900 and the engine at frame 40 the base is 860, so Frame() goes
    // on from 900. An engine count already past the log gives base 0, so recorded frames do not
    // run backwards.
    frameBase_ = std::max(0LL, lastFrame - engine::Runtime::Current().time().frameCount());
    AfterScoreUp();  // a best the game had reached is marked again
    KeepLog();
}

void GameScript::GetNewBlocks(int customDifficulty) {
    if (typeNum_ == TYPENUM_TUTORIAL) {
        GetNewBlock();
        return;
    }
    newBlocks_ = engine::StartRoutine(this, GetNewBlocksRoutine(customDifficulty));
}

engine::Routine GameScript::GetNewBlocksRoutine(int customDifficulty) {
    // Holds back the end check, which would otherwise judge slots that are still being filled.
    isCreatingBlocks = true;
    const int difficulty = NewBlocksDifficulty(GetCurrDifficulty(), services_.failCount,
                                               typeNum_ == TYPENUM_CLASSIC, customDifficulty);
    // The set is made from the board as it is now; later drops do not change it.
    const board::Grid currentMap = mapScript ? mapScript->CopyMapState() : board::Grid{};
    // Targets are chosen from the goal counters as they stand now.
    const std::vector<int> counters = goalCounter[0];

    auto ret = engine::MakeReturnable<PieceSet>();
    co_await source_->GetBlocks(ret, difficulty, currentMap);

    // Old pieces are destroyed only now that the new set has arrived. A set with fewer pieces than
    // slots leaves the remaining slots null.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        ClearSlot(slot);
        if (slot < static_cast<int>(ret->value.size()))
            currBlocks[slot] = MakeBlock(ret->value[slot], slot, counters);
    }
    blocksToPlace = kSlotCount;
    isCreatingBlocks = false;
}

void GameScript::GetNewBlock() {
    ClearSlot(0);
    // The colour is odd and follows the step: step 0 gives 1, step 1 gives 3, step 2 gives 5.
    PieceOrder order{kTutorialShape, TutorialStep() * 2 + 1, std::nullopt, false};
    BlockBehavior* piece = BlockBehavior::Create(
        order.shapeId, blockInitPos[kTutorialSlotPosition], false, nullptr, PieceBuild(services_));
    if (piece) PaintNewBlock(*piece, order, goalCounter[0]);
    currBlocks[0] = piece;
}

BlockBehavior* GameScript::MakeBlock(const PieceOrder& order, int slot) {
    return MakeBlock(order, slot, goalCounter[0]);
}

// Null for a shape id without a template or cells; the slot then stays empty and the end check
// passes over it. The counters are passed in so that a whole set is painted from one snapshot of
// the goals.
BlockBehavior* GameScript::MakeBlock(const PieceOrder& order, int slot,
                                     const std::vector<int>& counters) {
    BlockBehavior* piece = BlockBehavior::Create(order.shapeId, blockInitPos[slot], order.isRandom,
                                                 nullptr, PieceBuild(services_));
    if (!piece) {
        ExFunctions::LogError("No piece shape " + std::to_string(order.shapeId));
        return nullptr;
    }
    PaintNewBlock(*piece, order, counters);
    return piece;
}

void GameScript::PaintNewBlock(BlockBehavior& block, const PieceOrder& order,
                               const std::vector<int>& counters) {
    const auto& cells = block.cells();
    // Tutorial pieces draw no random numbers: an order colour outside 1 to 7 falls back to the
    // step's colour, and a target, where -1 means none, goes on the first cell.
    if (typeNum_ == TYPENUM_TUTORIAL) {
        const int colour =
            order.colorNum >= 1 && order.colorNum <= 7 ? order.colorNum : TutorialStep() * 2 + 1;
        block.PaintBlock(colour);
        if (!cells.empty() && order.target && *order.target != -1)
            cells.front()->setTarget(*order.target);
        return;
    }
    ApplyPaint(block,
               PaintPiece(*this, order.colorNum, order.target, static_cast<int>(cells.size()),
                          counters, [this](int a, int b) { return PaintRandom(a, b); }));
}

// A targetCell outside the piece, such as -1, leaves it without a target icon.
void GameScript::ApplyPaint(BlockBehavior& block, const PiecePaint& paint) {
    const auto& cells = block.cells();
    block.PaintBlock(paint.colorNum);
    if (paint.targetCell >= 0 && paint.targetCell < static_cast<int>(cells.size()))
        cells[paint.targetCell]->setTarget(paint.targetKind);
}

void GameScript::ClearSlot(int slot) {
    if (auto* piece = currBlocks[slot].get()) engine::GameObject::Destroy(&piece->gameObject());
    currBlocks[slot] = nullptr;
}

// Leaves out pieces already marked for destruction, which can still be referenced by their slot.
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

// True while an end check or a new set is under way, so the outcome of the last move may not be
// settled yet.
bool GameScript::HasPendingWork() const {
    return endCheck_.IsRunning() || newBlocks_.IsRunning() || isCreatingBlocks;
}

void GameScript::CheckGameClear() {
    // A check still waiting is replaced, so that one game end is not announced by two routines.
    endCheck_.Stop();
    endCheck_ = engine::StartRoutine(this, CheckGameClearRoutine());
}

engine::Routine GameScript::CheckGameClearRoutine() {
    co_await engine::WaitUntil([this] { return !isAnimating && !isCreatingBlocks; });
    // Winning is tested before losing: a drop that meets the goals wins even when no remaining
    // piece fits.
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
        // The exchange empties the stored offer, so it serves one loss only. It also bypasses
        // CanPlayContinue and its random draw; a stored offer still needs an ad to be ready now.
        if (resumedLossOffer_)
            DeclareGameOver(*std::exchange(resumedLossOffer_, std::nullopt) && ContinueAdReady());
        else
            GameOver();
        co_return;
    }
    // Neither won nor lost in the tutorial means the next step: the step number goes up first,
    // because the new piece's colour is derived from it.
    if (typeNum_ == TYPENUM_TUTORIAL) {
        co_await engine::WaitSeconds(kTutorialNextMapDelay);
        SetTutorialStep(TutorialStep() + 1);
        if (auto* board = mapScript.get()) board->InitMapState();
        GetNewBlock();
        EventHandler::Get().onTutorialGameNextMap.Raise();
    }
}

void GameScript::GameClear() {
    // Later checks may find the goals still met; fin keeps the clear from being reported twice.
    if (fin) return;
    for (BlockBehavior* piece : HeldBlocks()) piece->ResetPos();
    if (services_.onPuzzleClear) services_.onPuzzleClear(currPuzzleInfo_, puzzleStartTime);
    fin = true;
    ended_ = true;
    EventHandler::Get().onGameLevelClear.Raise(typeNum_ == TYPENUM_EXTRA ? 0.5f : 0.2f);
}

// Walks the slots itself: the end check runs after every landed target icon,
// and a frame of effects should not allocate.
bool GameScript::IsGameOver() const {
    // One piece that fits anywhere is enough to go on. No board, or no piece in hand, does not
    // count as a loss, since a new set may still be coming.
    if (!mapScript) return false;
    bool anyHeld = false;
    for (const auto& slot : currBlocks) {
        const BlockBehavior* piece = slot.get();
        if (!piece || piece->gameObject().isDestroyPending()) continue;
        anyHeld = true;
        if (mapScript->checkAvailable(piece->blockShape)) return false;
    }
    return anyHeld;
}

void GameScript::GameOver() {
    DeclareGameOver(CanPlayContinue());
}

// Sends the held pieces back to their slots and stops them taking touches. The offer is counted as
// a continue when it is made, not when the player accepts it, and only after the fail event has
// been raised.
void GameScript::DeclareGameOver(bool canContinue) {
    for (BlockBehavior* piece : HeldBlocks()) {
        piece->acceptsTouches = false;
        piece->ResetPos();
    }
    if (services_.logAnalyticsEvent)
        services_.logAnalyticsEvent("puzzle_fail", "level", services_.currPuzzleLevel);
    // Ended unless continued; a target icon landing after this is no progress to keep.
    ended_ = !canContinue;
    EventHandler::Get().onGameLevelFail.Raise(canContinue);
    if (canContinue) ++playContinueCount;
}

bool GameScript::CanPlayContinue() {
    // The tests run left to right: at the limit no number is drawn, and the draw comes before the
    // ad test, so whether an ad is ready does not change how many numbers the seeded stream has
    // used.
    return playContinueCount < MAX_CONTINUECOUNT && Random(0, 9) < 6 && ContinueAdReady();
}

bool GameScript::ContinueAdReady() const {
    return services_.rewardedAdReady && services_.rewardedAdReady();
}

// The continue is logged before the new set is requested, matching the order in which a replay
// meets them. Leftover pieces are destroyed first, and the set is asked for with custom difficulty
// 1 where a fresh game passes 0.
void GameScript::ResetToPlayContinue() {
    if (streams_) recorder_.RecordContinue(Frame());
    KeepLog();
    for (int slot = 0; slot < kSlotCount; ++slot) ClearSlot(slot);
    GetNewBlocks(1);
    // The end check otherwise runs only after a drop: a new set that fits
    // nowhere would leave the game waiting for a drop that cannot come.
    CheckGameClear();
}

}  // namespace qx
