/*
 * Turns a game's log into JSON and back, and gathers that log while a game runs. Reading checks
 * shape and number ranges only; whether a drop fits the board is decided when the log is played
 * through the rules. Writing checks nothing, so both directions must agree on the entry codes and
 * the order of numbers within an entry. The recorder holds one log: Begin or Resume sets it, the
 * Record methods append through Add, and Finish hands out a copy with the score.
 */
#include "puzzle/rules/GameLog.h"

#include <charconv>

#include <nlohmann/json.hpp>

namespace qx {

using nlohmann::json;

namespace {

// The first number of an entry on the wire. Renumbering them would make logs written earlier read
// as other kinds or fail.
constexpr int kDropCode = 0, kLandedCode = 1, kContinueCode = 2;
constexpr long long kMaxFrame = 1LL << 40;

// The range is tested on the wide value before the cast, so 4294967297 is refused instead of
// narrowed to 1. A float such as 3.0 is refused too, and `out` is left alone on failure.
bool SmallInt(const json& v, int min, int max, int& out) {
    if (!v.is_number_integer()) return false;
    const long long n = v.get<long long>();
    if (n < min || n > max) return false;
    out = static_cast<int>(n);
    return true;
}

bool Frame(const json& v, long long& out) {
    if (!v.is_number_integer()) return false;
    out = v.get<long long>();
    return out >= 0 && out <= kMaxFrame;
}

// The element count is tested before any index past 0, since reading a const json array beyond its
// end is undefined. The exact size also refuses extras: [2,50] is a continue at frame 50, [2,50,0]
// is malformed.
bool ReadEntry(const json& e, GameLogEntry& entry) {
    int code = 0;
    if (!e.is_array() || e.empty() || !SmallInt(e[0], 0, 2, code)) return false;
    if (code == kDropCode) {
        entry.kind = GameLogEntry::Kind::Drop;
        return e.size() == 5 && SmallInt(e[1], 0, 2, entry.slot) &&
               SmallInt(e[2], -8, 8, entry.row) && SmallInt(e[3], -8, 8, entry.col) &&
               Frame(e[4], entry.frame);
    }
    if (code == kLandedCode) {
        entry.kind = GameLogEntry::Kind::TargetLanded;
        return e.size() == 3 && SmallInt(e[1], 1, 6, entry.targetKind) && Frame(e[2], entry.frame);
    }
    entry.kind = GameLogEntry::Kind::Continue;
    return e.size() == 2 && Frame(e[1], entry.frame);
}

}  // namespace

json GameLogToJson(const GameLog& log) {
    json entries = json::array();
    for (const GameLogEntry& e : log.entries) {
        switch (e.kind) {
            case GameLogEntry::Kind::Drop:
                entries.push_back({kDropCode, e.slot, e.row, e.col, e.frame});
                break;
            case GameLogEntry::Kind::TargetLanded:
                entries.push_back({kLandedCode, e.targetKind, e.frame});
                break;
            case GameLogEntry::Kind::Continue:
                entries.push_back({kContinueCode, e.frame});
                break;
        }
    }
    // As text the seed keeps all 64 bits even in JSON readers that hold numbers as doubles.
    return {{"seed", std::to_string(log.seed)},
            {"level", log.level},
            {"placePuzzleLevel", log.placePuzzleLevel},
            {"failCount", log.failCount},
            {"score", log.claimedScore},
            {"entries", std::move(entries)}};
}

std::optional<GameLog> GameLogFromJson(const json& wire, std::string& error) {
    GameLog log;
    auto fail = [&error](const char* why) {
        error = why;
        return std::nullopt;
    };
    if (!wire.is_object()) return fail("the log is not an object");
    const auto seed = wire.find("seed");
    if (seed == wire.end() || !seed->is_string()) return fail("seed must be a decimal text");
    const std::string& text = seed->get_ref<const std::string&>();
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), log.seed);
    // from_chars reports overflow and a leading sign or space through `ec`, but stops quietly at
    // the first foreign character; the `end` test is what refuses "12x".
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        return fail("seed must be a decimal text");
    // A missing member comes back as a null json, which fails the type checks below just as a
    // mistyped one does.
    auto member = [&wire](const char* name) {
        const auto it = wire.find(name);
        return it == wire.end() ? json() : *it;
    };
    if (!SmallInt(member("level"), -1000000, 1000000, log.level))
        return fail("level must be an integer");
    if (!SmallInt(member("placePuzzleLevel"), 0, 1000000, log.placePuzzleLevel))
        return fail("placePuzzleLevel must be 0..1000000");
    if (!SmallInt(member("failCount"), 0, 5, log.failCount)) return fail("failCount must be 0..5");
    if (!SmallInt(member("score"), 0, 2147483647, log.claimedScore))
        return fail("score must be 0..2147483647");
    const json entries = member("entries");
    if (!entries.is_array()) return fail("entries must be a list");
    if (entries.size() > GameLog::kMaxEntries)
        return fail("the log is longer than the server replays");
    log.entries.reserve(entries.size());
    for (const json& e : entries) {
        GameLogEntry entry;
        if (!ReadEntry(e, entry)) return fail("an entry is malformed");
        log.entries.push_back(entry);
    }
    return log;
}

void GameLogRecorder::Begin(uint64_t seed, int level, int placePuzzleLevel, int failCount) {
    log_ = GameLog{};
    log_.seed = seed;
    log_.level = level;
    log_.placePuzzleLevel = placePuzzleLevel;
    log_.failCount = failCount;
}

void GameLogRecorder::Resume(const GameLog& log) {
    log_ = log;
    log_.claimedScore = 0;
}

void GameLogRecorder::RecordDrop(int slot, int row, int col, long long frame) {
    GameLogEntry e;
    e.kind = GameLogEntry::Kind::Drop;
    e.slot = slot;
    e.row = row;
    e.col = col;
    e.frame = frame;
    Add(e);
}

void GameLogRecorder::RecordTargetLanded(int kind, long long frame) {
    GameLogEntry e;
    e.kind = GameLogEntry::Kind::TargetLanded;
    e.targetKind = kind;
    e.frame = frame;
    Add(e);
}

void GameLogRecorder::RecordContinue(long long frame) {
    GameLogEntry e;
    e.kind = GameLogEntry::Kind::Continue;
    e.frame = frame;
    Add(e);
}

// Lets in one entry more than kMaxEntries: a log of 3001 is refused by GameLogFromJson and
// PlayLogEntries, while one cut off at 3000 would pass their length checks as if it were complete.
void GameLogRecorder::Add(GameLogEntry entry) {
    // A game past the cap cannot be verified anyway; the memory stays bounded.
    if (log_.entries.size() <= GameLog::kMaxEntries) log_.entries.push_back(entry);
}

GameLog GameLogRecorder::Finish(int score) const {
    GameLog log = log_;
    log.claimedScore = score;
    return log;
}

}  // namespace qx
