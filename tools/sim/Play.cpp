/*
 * Plays complete games with the greedy bot and writes their results as JSON lines. Play derives a
 * seed per game, and PlayGame builds a new runtime, board and GameScript for it, then repeats one
 * cycle: copy the board, choose a move, hover, release, step a frame, settle. Game over and
 * cleared lines arrive through event handlers that fill a Tally, while the other figures are read
 * from the game itself. The event hub and GameScript keep state between games, so both are reset
 * before a new game is built.
 */
#include "Play.h"

#include <chrono>
#include <memory>
#include <ostream>
#include <random>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientDriver.h"
#include "GreedyBot.h"
#include "core/GameObject.h"
#include "core/Runtime.h"
#include "puzzle/BlockBehavior.h"
#include "puzzle/BoardBuilder.h"
#include "puzzle/DropDriver.h"
#include "puzzle/GameScript.h"
#include "puzzle/GeneratorPieceSource.h"
#include "puzzle/MapBehavior.h"
#include "puzzle/generator/RandomSource.h"
#include "ui/EventHandler.h"

namespace qx::sim {
namespace {

// The game's generator, with the difficulty fixed when one is given, and the
// board of every set handed to an observer when one is given.
class SimPieceSource : public IPieceSource {
  public:
    SimPieceSource(std::shared_ptr<RandomSource> random, std::optional<int> difficulty,
                   SetObserver onSet)
        : inner_(std::move(random)), difficulty_(difficulty), onSet_(std::move(onSet)) {}

    void InitBlockGenerator(float screenRatio, SlotPositions& slotPositions) override {
        inner_.InitBlockGenerator(screenRatio, slotPositions);
    }
    engine::Routine GetBlocks(std::shared_ptr<engine::Returnable<PieceSet>> ret, int difficulty,
                              board::Grid currentMap) override {
        // The observer runs before the generator and sees the same grid the generator is about to
        // receive.
        if (onSet_) onSet_(currentMap);
        // A fixed difficulty replaces the one the game asks for: with 3 fixed, a request for 7 is
        // made with 3; with none fixed, the 7 goes through.
        return inner_.GetBlocks(std::move(ret), difficulty_.value_or(difficulty), currentMap);
    }

  private:
    GeneratorPieceSource inner_;
    std::optional<int> difficulty_;
    SetObserver onSet_;
};

// What the game raised, gathered while it runs. Outlives the engine of the game.
struct Tally {
    bool over = false;
    int lines = 0;
};

// The generator's random source is the same object the piece source holds, so a draw by either
// side advances one common stream.
GameServices RankingServices(uint64_t seed, std::shared_ptr<RandomSource> generatorRandom) {
    GameServices services;
    services.currPuzzleLevel = LevelDef::kRankingKey;
    services.generatorRandom = std::move(generatorRandom);
    // The game's own draws (colours, coin rewards) from a second stream of the seed.
    auto rng = std::make_shared<std::mt19937_64>(seed ^ 0xA5A5A5A5DEADBEEFull);
    // The lambda shares ownership of the engine, so copies of this function continue one sequence
    // instead of repeating it. Both bounds are inclusive, and a must not exceed b.
    services.randomRange = [rng](int a, int b) {
        return std::uniform_int_distribution<int>(a, b)(*rng);
    };
    // The clock stands still, so nothing that asks for the time can make two runs of a seed
    // differ.
    services.now = [] { return GameServices::TimePoint{}; };
    services.plainPieces = true;  // nothing is drawn, whatever folder holds the assets
    return services;
}

}  // namespace

uint64_t GameSeed(uint64_t runSeed, int index) {
    // The cast keeps the product unsigned, so it wraps instead of overflowing. Index 0 starts the
    // stream at runSeed itself, and because the stride is odd, different indexes never share a
    // starting value.
    SeededRandomSource stream(runSeed + static_cast<uint64_t>(index) * 0x9E3779B97F4A7C15ull);
    unsigned char bytes[8];
    stream.FillBytes(bytes, sizeof bytes);
    uint64_t seed = 0;
    // The first byte ends up highest: 01, 02 and so on up to 08 give 0x0102030405060708.
    for (unsigned char b : bytes) seed = seed << 8 | b;
    return seed;
}

GameResult PlayGame(uint64_t seed, std::optional<int> difficulty, int maxDrops,
                    const SetObserver& onSet) {
    // Declared before the runtime so that it is destroyed after it; the handlers below hold
    // references to it.
    Tally tally;
    engine::Runtime runtime;
    EventHandler::ResetForTest();
    GameScript::ResetForTest();
    auto& hub = EventHandler::Get();
    // Whether a continue is on offer is ignored: here the first failure ends the game.
    hub.onGameLevelFail.Subscribe([&tally](bool) { tally.over = true; });
    hub.onLineClear.Subscribe(
        [&tally](int, int, const std::vector<engine::Vec3>& lines, engine::Vec2) {
            tally.lines += static_cast<int>(lines.size());
        });

    auto generatorRandom = std::make_shared<SeededRandomSource>(seed);
    auto source = std::make_unique<SimPieceSource>(generatorRandom, difficulty, onSet);

    MapBehavior* board = BoardBuilder::Build();
    auto* game = engine::GameObject::Create("GameScript")->AddComponent<GameScript>();
    game->mapScript = board;
    game->Configure(RankingServices(seed, generatorRandom), std::move(source));
    // The first frame starts the game, and settling lets its opening work finish before the bot
    // reads the board and pieces.
    runtime.Step(kFrameSeconds);
    Settle(runtime, *game);

    GameResult result;
    // This stands unless the loop finds the bot stuck or the tally reports game over. The tally is
    // checked last, so a game lost on its final allowed drop counts as GameOver.
    result.ending = Ending::DropLimit;
    while (!tally.over && game->statistics.Get("putCount") < maxDrops) {
        const HeldShapes held = Held(*game);
        const std::optional<BotMove> move = ChooseMove(board->CopyMapState(), held);
        BlockBehavior* piece = move ? game->currBlocks[move->slot].get() : nullptr;
        // The end check declares the game over before the bot runs out of moves.
        if (!piece || !DropDriver::Hover(*board, *piece, move->row, move->col).ok) {
            result.ending = Ending::Stuck;
            break;
        }
        DropDriver::Release(*piece);
        // The release takes effect in this frame; settling afterwards keeps the next board copy
        // from catching a clear halfway.
        runtime.Step(kFrameSeconds);
        Settle(runtime, *game);
        // Sampled after each drop because the combo can fall again: 1, 2, 3, 0 must report 3.
        if (game->comboCount() > result.maxCombo) result.maxCombo = game->comboCount();
    }
    result.score = game->currScore();
    result.drops = game->statistics.Get("putCount");
    result.lines = tally.lines;
    result.perfects = game->statistics.Get("perfect");
    if (tally.over) result.ending = Ending::GameOver;
    // The handlers point at the local tally, so the hub is reset before this function returns.
    EventHandler::ResetForTest();
    return result;
}

std::string ToJson(int index, const GameResult& r) {
    nlohmann::ordered_json line;
    line["game"] = index;
    line["score"] = r.score;
    line["drops"] = r.drops;
    line["lines"] = r.lines;
    line["maxCombo"] = r.maxCombo;
    line["perfects"] = r.perfects;
    line["end"] = r.ending == Ending::GameOver    ? "gameOver"
                  : r.ending == Ending::DropLimit ? "dropLimit"
                                                  : "stuck";
    return line.dump();
}

void Play(const PlayOptions& options, std::ostream& out) {
    const auto start = std::chrono::steady_clock::now();
    double score = 0, drops = 0, lines = 0, maxCombo = 0, perfects = 0;
    for (int i = 0; i < options.games; ++i) {
        const GameResult r =
            PlayGame(GameSeed(options.seed, i), options.difficulty, options.maxDrops);
        out << ToJson(i, r) << '\n';
        score += r.score;
        drops += r.drops;
        lines += r.lines;
        maxCombo += r.maxCombo;
        perfects += r.perfects;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A double, so the means keep their fractions. With no games they become 0/0, which the JSON
    // library writes as null.
    const double n = options.games;
    nlohmann::ordered_json summary;
    summary["summary"] = true;
    summary["games"] = options.games;
    summary["meanScore"] = score / n;
    summary["meanDrops"] = drops / n;
    summary["meanLines"] = lines / n;
    summary["meanMaxCombo"] = maxCombo / n;
    summary["meanPerfects"] = perfects / n;
    summary["seconds"] = seconds;
    summary["gamesPerSecond"] = seconds > 0 ? n / seconds : 0.0;
    out << summary.dump() << '\n';
}

}  // namespace qx::sim
