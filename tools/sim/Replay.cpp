/*
 * Replays scripted drops against the real game and reports each as a JSON line. Replay first
 * checks the level and every drop, then builds a Session, which owns the runtime and keeps one
 * game alive across the whole script. Each valid drop goes through Session::Play, which finds or
 * makes the piece, hovers, releases, delivers target icons and settles, while handlers gather
 * event names, removed targets and the game-over flag. Drops have to be played in ascending order,
 * because the pieces dealt next depend on the index of the current drop.
 */
#include "Replay.h"

#include <charconv>
#include <cmath>
#include <ostream>
#include <random>
#include <vector>

#include "ScriptedPieces.h"
#include "core/GameObject.h"
#include "core/Runtime.h"
#include "puzzle/BlockBehavior.h"
#include "puzzle/BlockShapes.h"
#include "puzzle/BoardBuilder.h"
#include "puzzle/DropDriver.h"
#include "puzzle/GameScript.h"
#include "puzzle/MapBehavior.h"
#include "ui/EventHandler.h"

namespace qx::sim {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kMaxSettleFrames = 60 * 60 * 10;  // ten minutes of game time

struct ScriptedDrop {
    int shape = 0, row = 0, col = 0, color = 1, target = -1;
};

// An integer field, or `fallback` when absent; false when present but not an integer.
bool ReadInt(const json& object, const char* key, int fallback, int& out) {
    auto it = object.find(key);
    if (it == object.end()) {
        out = fallback;
        return true;
    }
    // Rejects 1.0 as well as text, since JSON numbers with a fraction part are stored as floating
    // point.
    if (!it->is_number_integer()) return false;
    // Read at a wider type first, so that 3000000000 is refused rather than wrapped into some
    // other int.
    const auto value = it->get<long long>();
    if (value < INT32_MIN || value > INT32_MAX) return false;
    out = static_cast<int>(value);
    return true;
}

// The shortest text of a single-precision figure, as a JSON number (null when
// it has no value, as the progress of a level without goals).
ordered_json FloatJson(float value) {
    if (!std::isfinite(value)) return nullptr;
    char text[32];
    // Widening 0.1f directly would print 0.10000000149011612. Going through its shortest text
    // "0.1" and parsing that as a double prints 0.1. The text has no terminator, hence the string
    // built from the range.
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    if (ec != std::errc{}) return static_cast<double>(value);
    return std::stod(std::string(text, end));
}

// Returns an empty string for a valid drop, otherwise the message for its output line. Presence is
// tested separately because ReadInt would quietly turn a missing shape, row or col into 0.
std::string ReadDrop(const json& entry, ScriptedDrop& drop) {
    if (!entry.is_object()) return "a drop must be an object";
    if (!entry.contains("shape") || !entry.contains("row") || !entry.contains("col"))
        return "a drop needs shape, row and col";
    if (!ReadInt(entry, "shape", 0, drop.shape) || !ReadInt(entry, "row", 0, drop.row) ||
        !ReadInt(entry, "col", 0, drop.col) || !ReadInt(entry, "color", 1, drop.color) ||
        !ReadInt(entry, "target", -1, drop.target))
        return "shape, row, col, color and target must be integers";
    if (drop.shape < BlockShapes::kFirstId || drop.shape > BlockShapes::kLastId)
        return "shape must be 1..72";
    if (drop.color < 1 || drop.color > 7) return "color must be 1..7";
    if (drop.target != -1 && (drop.target < 1 || drop.target > 6))
        return "target must be -1 or 1..6";
    return "";
}

// One running game plus what its events reported. The handlers and the piece source capture
// `this`, so a session must stay where it was constructed.
class Session {
  public:
    Session(const LevelDef& level, GameServices services, std::vector<PieceOrder> orders)
        : orders_(orders) {
        EventHandler::ResetForTest();
        GameScript::ResetForTest();
        // Subscribed after the resets and before the game exists, so that a failure or removed
        // target during its start is noticed too.
        Listen();
        board_ = BoardBuilder::Build();
        // The source asks for nextDrop_ through the callback at the time it deals, not once at
        // construction.
        auto pieces =
            std::make_unique<ScriptedPieces>(std::move(orders), [this] { return nextDrop_; });
        // The game takes ownership in Configure; this plain pointer is kept to ask which drop a
        // slot was dealt for.
        pieces_ = pieces.get();
        services.findLevel = [level](int key, LevelDef& out) {
            if (key != level.puzzleNo) return false;
            out = level;
            return true;
        };
        game_ = engine::GameObject::Create("GameScript")->AddComponent<GameScript>();
        game_->mapScript = board_;
        game_->Configure(std::move(services), std::move(pieces));
        runtime_.Step(kFrameSeconds);  // the game starts
        Settle();
    }

    ordered_json Play(int index, const ScriptedDrop& drop) {
        // Set before anything can deal pieces: a set dealt while drop 4 is played starts with drop
        // 5. It also moves on when this drop fails.
        nextDrop_ = index + 1;
        // Keeps the line's events to this drop; those from the game's start are discarded with the
        // first one.
        events_.clear();
        if (game_->fin) return Failure(index, "the level is already cleared");
        if (gameOver_) return Failure(index, "the game is over");

        bool made = false;
        int slot = -1;
        BlockBehavior* piece = PieceFor(index, made, slot);
        if (!piece) return Failure(index, "no piece of shape " + std::to_string(drop.shape));
        // Score and perfect count are read before the release, so the line can report differences:
        // 900 before and 1150 after gives 250 points.
        const int scoreBefore = game_->currScore();
        const int perfectBefore = game_->statistics.Get("perfect");

        const DropDriver::Result hovered = DropDriver::Hover(*board_, *piece, drop.row, drop.col);
        if (!hovered.ok) {
            // A piece made just for this drop is removed again, so it does not occupy a slot for
            // later drops. A dealt piece stays in its slot.
            if (made) {
                engine::GameObject::Destroy(&piece->gameObject());
                game_->currBlocks[slot] = nullptr;
            }
            return Failure(index, hovered.error);
        }
        // Asked between hover and release, while the lines this drop will complete can still be
        // read from the board.
        std::vector<int> lines;
        board_->IsLineClear(lines);
        const size_t cleared = board_->GetClearedBlocks(lines).size();

        DropDriver::Release(*piece);
        runtime_.Step(kFrameSeconds);  // the board drops it in this frame
        // The drop's frame has to run first, since it is what removes targets. Settling comes last
        // so that work started by the arriving icons finishes too.
        DeliverTargetIcons();
        Settle();

        ordered_json line;
        line["drop"] = index;
        line["ok"] = true;
        line["lines"] = lines;
        line["cleared"] = cleared;
        line["points"] = game_->currScore() - scoreBefore;
        line["combo"] = game_->comboCount();
        line["score"] = game_->currScore();
        line["perfect"] = game_->statistics.Get("perfect") > perfectBefore;
        line["goalCounter"] = game_->goalCounter[0];
        line["events"] = events_;
        return line;
    }

    // Reports the state the last drop left, or the starting state when the script has no drops.
    ordered_json Final() {
        ordered_json line;
        line["final"] = true;
        line["score"] = game_->currScore();
        ordered_json statistics = ordered_json::object();
        for (const auto& [key, value] : game_->statistics.entries()) statistics[key] = value;
        line["statistics"] = statistics;
        line["progress"] = FloatJson(game_->GetProgress());
        line["difficulty"] = game_->GetCurrDifficulty();
        line["scoreWeight"] = FloatJson(game_->scoreWeight);
        line["clear"] = game_->IsGameClear();
        line["gameOverIfNoPieceFits"] = game_->IsGameOver();
        return line;
    }

  private:
    void Listen() {
        auto& hub = EventHandler::Get();
        // The inner lambda accepts any arguments, so one recorder fits events of different
        // signatures. It keeps only the pointer to the name, which is why names are passed as
        // literals.
        auto record = [this](const char* name) {
            return [this, name](auto&&...) { events_.push_back(name); };
        };
        hub.playSFX.Subscribe(record("playSFX"));
        hub.playBGM.Subscribe(record("playBGM"));
        hub.onGameLevelStart.Subscribe(record("onGameLevelStart"));
        hub.onGameLevelClear.Subscribe(record("onGameLevelClear"));
        hub.onPlaceBlock.Subscribe(record("onPlaceBlock"));
        hub.onLineClear.Subscribe(record("onLineClear"));
        hub.onPerfect.Subscribe(record("onPerfect"));
        hub.onDestroyTarget.Subscribe(record("onDestroyTarget"));
        hub.onFinish_scoreEffect_1.Subscribe(record("onFinish_scoreEffect_1"));
        hub.onTicketEffect.Subscribe(record("onTicketEffect"));
        hub.onGoalUp.Subscribe(record("onGoalUp"));
        hub.onResetBlock.Subscribe(record("onResetBlock"));
        hub.onTutorialGameNextMap.Subscribe(record("onTutorialGameNextMap"));
        hub.onGameLevelFail.Subscribe([this](bool) {
            events_.push_back("onGameLevelFail");
            gameOver_ = true;
        });
        // A second handler on the same event: the one above notes the name, this one queues each
        // target's kind, carried in z, for DeliverTargetIcons.
        hub.onDestroyTarget.Subscribe([this](const std::vector<engine::Vec3>& removed) {
            for (const engine::Vec3& target : removed)
                flyingTargets_.push_back(static_cast<int>(target.z));
        });
    }

    // The piece dealt for this drop, or a new one in a free slot.
    BlockBehavior* PieceFor(int index, bool& made, int& slot) {
        const std::vector<BlockBehavior*> held = game_->HeldBlocks();
        // A slot counts as held only when its piece is also in the game's own list of held blocks;
        // a pointer left in the slot is not enough.
        auto isHeld = [&](int s) {
            BlockBehavior* p = game_->currBlocks[s].get();
            return p && std::find(held.begin(), held.end(), p) != held.end();
        };
        // A piece dealt for exactly this drop is preferred, which leaves the other slots as the
        // game dealt them.
        for (int s = 0; s < GameScript::kSlotCount; ++s)
            if (pieces_->DealtDrop(s) == index && isHeld(s)) {
                slot = s;
                return game_->currBlocks[s].get();
            }
        // Takes the first slot that is not held, and stops at the last slot even if that is held.
        // With every slot full, the piece in the last one is destroyed to make room.
        slot = 0;
        while (slot < GameScript::kSlotCount - 1 && isHeld(slot)) ++slot;
        if (isHeld(slot)) engine::GameObject::Destroy(&game_->currBlocks[slot]->gameObject());
        made = true;
        BlockBehavior* piece = game_->MakeBlock(orders_[index], slot);
        // Placed in the slot so that the game finds the piece where it keeps dealt ones.
        game_->currBlocks[slot] = piece;
        return piece;
    }

    // The icons of removed targets reach the goal bar at once, in removal order.
    void DeliverTargetIcons() {
        std::vector<int> arriving;
        // Swapped out first, so targets queued by the handlers below go to the next delivery and
        // do not disturb this loop.
        arriving.swap(flyingTargets_);
        for (int kind : arriving) EventHandler::Get().onFinish_scoreEffect_1.Raise(kind);
    }

    void Settle() {
        // Ends as soon as the game has nothing pending; the frame cap makes it return even if work
        // never runs out.
        for (int i = 0; i < kMaxSettleFrames && game_->HasPendingWork(); ++i)
            runtime_.Step(kFrameSeconds);
    }

    static ordered_json Failure(int index, const std::string& error) {
        ordered_json line;
        line["drop"] = index;
        line["ok"] = false;
        line["error"] = error;
        return line;
    }

    // Declared first, so it is destroyed after the other members.
    engine::Runtime runtime_;
    std::vector<PieceOrder> orders_;
    MapBehavior* board_ = nullptr;
    GameScript* game_ = nullptr;
    ScriptedPieces* pieces_ = nullptr;
    int nextDrop_ = 0;
    bool gameOver_ = false;
    std::vector<std::string> events_;
    std::vector<int> flyingTargets_;
};

// Fills the level and the services from the script, using defaults for absent fields. On false,
// `error` is set and the level and services may be only partly filled.
bool ReadLevel(const json& script, LevelDef& level, GameServices& services, std::string& error) {
    int type = 0, seed = 1;
    if (!ReadInt(script, "type", GameScript::TYPENUM_CLASSIC, type) ||
        !ReadInt(script, "placePuzzleLevel", 1, services.placePuzzleLevel) ||
        !ReadInt(script, "failCount", 0, services.failCount) ||
        !ReadInt(script, "highScore", 0, services.highScore) || !ReadInt(script, "seed", 1, seed)) {
        error = "type, placePuzzleLevel, failCount, highScore and seed must be integers";
        return false;
    }
    if (type != 0 && type != 1 && type != 2 && type != 99 && type != -1) {
        error = "type must be 0, 1, 2, 99 or -1";
        return false;
    }
    // Checked here because script.value below throws when a key holds something other than a
    // string.
    for (const char* key : {"map", "goal"})
        if (script.contains(key) && !script[key].is_string()) {
            error = std::string(key) + " must be a string";
            return false;
        }
    // The ranking mode and the tutorial have fixed keys; the remaining types use placePuzzleLevel
    // as theirs.
    const int key = type == GameScript::TYPENUM_CLASSIC    ? LevelDef::kRankingKey
                    : type == GameScript::TYPENUM_TUTORIAL ? LevelDef::kTutorialKey
                                                           : services.placePuzzleLevel;
    // The ranking mode and the tutorial carry their built-in goals unless told otherwise.
    LevelDef builtIn;
    const std::string defaultGoal = !LevelDef::FindBuiltIn(key, builtIn) ? ""
                                    : key == LevelDef::kRankingKey       ? "0"
                                                                         : "0,3,0,0,0,0,0";
    level = LevelDef::FromStrings(key, type, script.value("map", std::string()),
                                  script.value("goal", defaultGoal));
    services.currPuzzleLevel = key;
    // A negative seed is valid and wraps: -1 becomes 4294967295. The shared pointer lets copies of
    // randomRange draw from one sequence.
    auto rng = std::make_shared<std::mt19937>(static_cast<unsigned>(seed));
    services.randomRange = [rng](int a, int b) {
        return std::uniform_int_distribution<int>(a, b)(*rng);
    };
    services.now = [] { return GameServices::TimePoint{}; };
    services.plainPieces = true;  // nothing is drawn, whatever folder holds the assets
    return true;
}

}  // namespace

// Problems with the script as a whole return false before anything is written. A bad drop only
// fails its own line, and the rest still play.
bool Replay(const json& script, std::ostream& out, std::string& error) {
    if (!script.is_object()) {
        error = "the script must be a JSON object";
        return false;
    }
    LevelDef level;
    GameServices services;
    if (!ReadLevel(script, level, services, error)) return false;
    // A script without drops is valid and yields just the final line.
    const json drops = script.value("drops", json::array());
    if (!drops.is_array()) {
        error = "drops must be an array";
        return false;
    }

    // Both lists, and the orders, stay aligned by drop index.
    std::vector<ScriptedDrop> scriptedDrops(drops.size());
    std::vector<std::string> problems(drops.size());
    std::vector<PieceOrder> orders;
    for (size_t i = 0; i < drops.size(); ++i) {
        problems[i] = ReadDrop(drops[i], scriptedDrops[i]);
        const ScriptedDrop& d = scriptedDrops[i];
        // An invalid drop still adds an order, with shape 1 standing in, because skipping it would
        // shift the index of every later piece.
        orders.push_back({problems[i].empty() ? d.shape : 1, d.color, d.target, false});
    }

    Session session(level, services, orders);
    for (size_t i = 0; i < scriptedDrops.size(); ++i) {
        const int index = static_cast<int>(i);
        ordered_json line;
        if (!problems[i].empty()) {
            line["drop"] = index;
            line["ok"] = false;
            line["error"] = problems[i];
        } else {
            line = session.Play(index, scriptedDrops[i]);
        }
        out << line.dump() << '\n';
    }
    out << session.Final().dump() << '\n';
    return true;
}

}  // namespace qx::sim
