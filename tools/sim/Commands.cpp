/*
 * Turns the words of a qx-sim command line into calls of the simulator. RunCommand picks a handler
 * by the first word; the handler checks its options, converts them to numbers or a board, and only
 * then runs the work and writes to the output stream. A handler that finds bad input fills the
 * shared error string and returns the usage status, and RunCommand alone prints the complaint. The
 * option checks build on each other: names are read first, then the required ones are confirmed,
 * then values are converted.
 */
#include "Commands.h"

#include <charconv>
#include <fstream>
#include <istream>
#include <map>
#include <optional>
#include <ostream>

#include <nlohmann/json.hpp>

#include "Boards.h"
#include "Play.h"
#include "Replay.h"
#include "Tune.h"
#include "content/ContentPack.h"
#include "puzzle/BlockShapes.h"
#include "puzzle/generator/GeneratorQueries.h"
#include "puzzle/generator/WorkingGrid.h"

namespace qx::sim {
namespace {

constexpr int kExitOk = 0;
constexpr int kExitUsage = 2;
// Anchors this far off the board already miss it by far; the bound keeps
// the cell arithmetic clear of overflow.
constexpr long long kAnchorLimit = 1000;

const char kUsage[] =
    "usage: qx-sim replay [script.json | -]\n"
    "       qx-sim score --board B --shape ID --row R --col C\n"
    "       qx-sim search --board B\n"
    "       qx-sim play --games N --seed S [--difficulty D] [--max-drops M]\n"
    "       qx-sim boards --games N --seed S [--every K]\n"
    "       qx-sim tune --pack DIR [--games N] [--seed S] [--threads T] [--max-drops M]\n"
    "                 [--at-order K]\n"
    "B: 64 digits 0..3, row 0 first\n";

using Options = std::map<std::string, std::string>;

// "--name value" pairs, each name once and only the names given; false with
// `error` set otherwise.
bool ReadOptions(const std::vector<std::string>& args, const std::vector<std::string>& allowed,
                 Options& options, std::string& error) {
    // Starts at 1 because the first word is the command, and moves by two over name and value. The
    // value is taken as it stands, so "--row -3" reads as a row of -3 and not as another option.
    for (size_t i = 1; i < args.size(); i += 2) {
        const std::string& name = args[i];
        bool known = false;
        for (const std::string& a : allowed) known = known || name == "--" + a;
        if (!known) {
            error = "unknown option " + name;
            return false;
        }
        if (i + 1 >= args.size()) {
            error = name + " needs a value";
            return false;
        }
        // The map's emplace does not overwrite, so a false second member means the name was
        // already there. Cutting two characters is valid because a known name begins with "--".
        if (!options.emplace(name.substr(2), args[i + 1]).second) {
            error = name + " is given twice";
            return false;
        }
    }
    return true;
}

// Confirms that each name was given. Callers run it before they look values up, since a missing
// key would throw in ReadBoard and would read as an empty string elsewhere.
bool Require(const Options& options, const std::vector<std::string>& names, std::string& error) {
    for (const std::string& name : names)
        if (!options.count(name)) {
            error = "--" + name + " is missing";
            return false;
        }
    return true;
}

// A whole decimal integer within [min, max].
template <typename Int>
std::optional<Int> ReadNumber(const std::string& text, Int min, Int max) {
    Int value{};
    const char* end = text.data() + text.size();
    // The parser stops at the first character that does not fit, so "12x" is refused by the
    // pointer check. Empty text and values too large for the type come back as an error code. A
    // leading plus sign or space is refused as well, and so is a minus sign for an unsigned type.
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc{} || ptr != end || value < min || value > max) return std::nullopt;
    return value;
}

// Needs "board" to be present, as the lookup throws otherwise. The caller's board is written only
// when the text parses.
bool ReadBoard(const Options& options, WorkingGrid& board, std::string& error) {
    const std::optional<WorkingGrid> parsed = ParseWorkingGrid(options.at("board"));
    if (!parsed) {
        error = "--board must be 64 digits 0..3";
        return false;
    }
    board = *parsed;
    return true;
}

int Score(const std::vector<std::string>& args, std::ostream& out, std::string& error) {
    Options options;
    WorkingGrid board{};
    // The order matters: each check relies on the one before it, and the short circuit stops at
    // the first failure with its message still in place.
    if (!ReadOptions(args, {"board", "shape", "row", "col"}, options, error) ||
        !Require(options, {"board", "shape", "row", "col"}, error) ||
        !ReadBoard(options, board, error))
        return kExitUsage;
    const auto shape =
        ReadNumber<int>(options["shape"], BlockShapes::kFirstId, BlockShapes::kLastId);
    const auto row = ReadNumber<long long>(options["row"], -kAnchorLimit, kAnchorLimit);
    const auto col = ReadNumber<long long>(options["col"], -kAnchorLimit, kAnchorLimit);
    if (!shape) error = "--shape must be 1..72";
    // Every value is checked before returning, but a later message replaces an earlier one. With a
    // bad shape and a bad row, the row is reported.
    if (!row || !col) error = "--row and --col must be integers from -1000 to 1000";
    if (!shape || !row || !col) return kExitUsage;
    // The anchors lie within -1000 to 1000 by now, so the narrowing to int loses nothing.
    out << ToJson(ScorePlacement(board, *shape, static_cast<int>(*row), static_cast<int>(*col)))
        << '\n';
    return kExitOk;
}

int Search(const std::vector<std::string>& args, std::ostream& out, std::string& error) {
    Options options;
    WorkingGrid board{};
    if (!ReadOptions(args, {"board"}, options, error) || !Require(options, {"board"}, error) ||
        !ReadBoard(options, board, error))
        return kExitUsage;
    out << ToJson(SearchWinner(board)) << '\n';
    return kExitOk;
}

int PlayGames(const std::vector<std::string>& args, std::ostream& out, std::string& error) {
    Options options;
    if (!ReadOptions(args, {"games", "seed", "difficulty", "max-drops"}, options, error) ||
        !Require(options, {"games", "seed"}, error))
        return kExitUsage;
    PlayOptions play;
    const auto games = ReadNumber<int>(options["games"], 1, 10000000);
    // The bounds are the type's whole range, so only the parser can refuse a seed, for example
    // 18446744073709551616, which is one too large.
    const auto seed = ReadNumber<uint64_t>(options["seed"], 0, UINT64_MAX);
    if (!games) error = "--games must be 1..10000000";
    if (!seed) error = "--seed must be an unsigned 64-bit integer";
    if (!games || !seed) return kExitUsage;
    play.games = *games;
    play.seed = *seed;
    if (options.count("difficulty")) {
        // The option was given, so an empty result here can only mean a bad value. Without the
        // option, the default from PlayOptions stays.
        play.difficulty = ReadNumber<int>(options["difficulty"], 0, 100);
        if (!play.difficulty) {
            error = "--difficulty must be 0..100";
            return kExitUsage;
        }
    }
    if (options.count("max-drops")) {
        const auto maxDrops = ReadNumber<int>(options["max-drops"], 1, 100000000);
        if (!maxDrops) {
            error = "--max-drops must be 1..100000000";
            return kExitUsage;
        }
        play.maxDrops = *maxDrops;
    }
    Play(play, out);
    return kExitOk;
}

int WriteBoards(const std::vector<std::string>& args, std::ostream& out, std::string& error) {
    Options options;
    if (!ReadOptions(args, {"games", "seed", "every"}, options, error) ||
        !Require(options, {"games", "seed"}, error))
        return kExitUsage;
    const auto games = ReadNumber<int>(options["games"], 1, 10000000);
    const auto seed = ReadNumber<uint64_t>(options["seed"], 0, UINT64_MAX);
    // Three outcomes share one optional: 1 when the option is absent, the number when it is valid,
    // and empty when it is not. The lower bound of 1 also keeps a zero divisor out of
    // CaptureBoards.
    const auto every =
        options.count("every") ? ReadNumber<int>(options["every"], 1, 1000000) : std::optional(1);
    if (!games) error = "--games must be 1..10000000";
    if (!seed) error = "--seed must be an unsigned 64-bit integer";
    if (!every) error = "--every must be 1..1000000";
    if (!games || !seed || !every) return kExitUsage;
    CaptureBoards({*games, *seed, *every}, out);
    return kExitOk;
}

int TunePack(const std::vector<std::string>& args, std::ostream& out, std::string& error) {
    Options options;
    if (!ReadOptions(args, {"pack", "games", "seed", "threads", "max-drops", "at-order"}, options,
                     error) ||
        !Require(options, {"pack"}, error))
        return kExitUsage;
    TuneOptions tune;
    // Reads one optional number into a field of the tune options. An absent option counts as
    // success and leaves the default; a bad one names its own range, as in "--threads must be
    // 1..1024".
    auto number = [&](const char* name, int min, int max, int& into) {
        if (!options.count(name)) return true;
        const auto value = ReadNumber<int>(options[name], min, max);
        if (!value) {
            error = std::string("--") + name + " must be " + std::to_string(min) + ".." +
                    std::to_string(max);
            return false;
        }
        into = *value;
        return true;
    };
    // The chain stops at the first bad option, so that is the one reported.
    if (!number("games", 1, 10000000, tune.games) || !number("threads", 1, 1024, tune.threads) ||
        !number("max-drops", 1, 100000000, tune.maxDrops) ||
        !number("at-order", 1, 9998, tune.atOrder))
        return kExitUsage;
    if (options.count("seed")) {
        const auto seed = ReadNumber<uint64_t>(options["seed"], 0, UINT64_MAX);
        if (!seed) {
            error = "--seed must be an unsigned 64-bit integer";
            return kExitUsage;
        }
        tune.seed = *seed;
    }
    std::vector<TuneLevel> levels;
    // A content error while loading the pack becomes an ordinary complaint with its own text. The
    // tuning itself runs outside the try block.
    try {
        levels = PackLevels(options["pack"]);
    } catch (const qxs::content::ContentError& fault) {
        error = fault.what();
        return kExitUsage;
    }
    Tune(levels, tune, out);
    return kExitOk;
}

int ReplayScript(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                 std::string& error) {
    if (args.size() > 2) {
        error = "replay takes one script";
        return kExitUsage;
    }
    const std::string path = args.size() == 2 ? args[1] : "-";
    // Declared outside the branch so that the stream is still open when the parser reads from it.
    std::ifstream file;
    if (path != "-") {
        file.open(path);
        if (!file) {
            error = "cannot open " + path;
            return kExitUsage;
        }
    }
    // With exceptions turned off, broken JSON yields a discarded value, which is tested next.
    const nlohmann::json script =
        nlohmann::json::parse(path == "-" ? in : file, nullptr, /*allow_exceptions*/ false);
    if (script.is_discarded()) {
        error = "the script is not valid JSON";
        return kExitUsage;
    }
    return Replay(script, out, error) ? kExitOk : kExitUsage;
}

}  // namespace

int RunCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
               std::ostream& err) {
    const std::string command = args.empty() ? "" : args[0];
    std::string error;
    // An empty command line or an unknown command matches no branch, so the status stays at usage
    // and the error stays empty.
    int status = kExitUsage;
    if (command == "replay")
        status = ReplayScript(args, in, out, error);
    else if (command == "score")
        status = Score(args, out, error);
    else if (command == "search")
        status = Search(args, out, error);
    else if (command == "play")
        status = PlayGames(args, out, error);
    else if (command == "boards")
        status = WriteBoards(args, out, error);
    else if (command == "tune")
        status = TunePack(args, out, error);
    if (status == kExitOk) return status;
    // An empty error means no handler had anything specific to say, and the full usage text is
    // printed. Otherwise the single complaint is enough.
    if (error.empty())
        err << kUsage;
    else
        err << "qx-sim: " << error << '\n';
    return status;
}

}  // namespace qx::sim
