/*
 * Turns the command line into a ClientOptions and that into the start values of the puzzle scene.
 * Parse walks the arguments once from left to right, a repeated option overwriting the earlier
 * one, and stops at the first malformed argument with a message. Rules that involve several
 * options are checked after the walk, so the order on the command line does not matter to them.
 */
#include "main/ClientOptions.h"

#include <cstdlib>

#include "puzzle/LevelDef.h"

namespace qx {
namespace {

// Accepts a whole decimal number and leaves out untouched on failure. The limit of one billion
// either way fits an int and also catches overflow, because strtol then returns its extreme value.
// "12a" fails since end stops at the a.
bool ParseInt(const std::string& text, int& out) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    // Empty text needs its own test: strtol returns 0 for it with end already on the terminator.
    if (text.empty() || *end != '\0' || v < -1000000000L || v > 1000000000L) return false;
    out = static_cast<int>(v);
    return true;
}

bool ParseSize(const std::string& text, int& w, int& h) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    char* end = nullptr;
    const long lw = std::strtol(text.c_str(), &end, 10);
    // The width must run exactly up to the x, as in "540x960". For "x960" this test passes with a
    // width of 0, which the lower bound of 16 then rejects; a missing height is caught the same
    // way.
    if (end != text.c_str() + x) return false;
    const long lh = std::strtol(text.c_str() + x + 1, &end, 10);
    if (*end != '\0' || lw < 16 || lh < 16 || lw > 8192 || lh > 8192) return false;
    w = static_cast<int>(lw);
    h = static_cast<int>(lh);
    return true;
}

}  // namespace

// The defaults quoted in this text are written by hand, so they have to be kept in step with the
// initialisers in ClientOptions.
const char* ClientOptions::Usage() {
    return "usage: qx-client [--size WxH] [--headless] [--frames N] [--script FILE]\n"
           "                 [--snapshot FILE.png] [--scene NAME] [--assets DIR]\n"
           "                 [--level N [--level-type T] [--level-map MAP] [--level-goal GOAL]]\n"
           "                 [--seed N] [--server URL] [--data DIR] [--state-out FILE]\n"
           "\n"
           "  --size WxH        the window or screen size in pixels (540x960)\n"
           "  --headless        no window: a stepped clock of 60 frames a second\n"
           "  --frames N        stop after N frames (headless default: 1, or until\n"
           "                    the script has run when one is given)\n"
           "  --script FILE     scripted input, one step a line (see the README)\n"
           "  --snapshot FILE   write the last frame as a PNG\n"
           "  --scene NAME      the first scene (InitialScene: the whole game)\n"
           "  --assets DIR      the assets folder (found beside the program)\n"
           "  --level N ...     the puzzle scene's level, or a level given inline\n"
           "  --seed N          repeat the same pieces and colours\n"
           "  --server URL      the game server's base address\n"
           "  --data DIR        the persistent data folder (a second folder is a\n"
           "                    second device)\n"
           "  --state-out FILE  JSON Lines: scene loads, dialogs, saves, short\n"
           "                    messages and a last line with the state\n"
           "  --help            this text\n";
}

std::optional<ClientOptions> ClientOptions::Parse(const std::vector<std::string>& args,
                                                  std::string* error) {
    ClientOptions o;
    // Gives every error branch one statement that both stores the message and leaves Parse. The
    // caller may pass a null error when it does not want the text.
    auto fail = [&](const std::string& why) -> std::optional<ClientOptions> {
        if (error) *error = why;
        return std::nullopt;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument, whatever it looks like, and moves i onto it so that the loop
        // does not read it again as an option. It returns false when the option was the last
        // argument.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--size") {
            if (!value(v) || !ParseSize(v, o.width, o.height))
                return fail("--size needs WxH, e.g. 540x960");
        } else if (a == "--frames") {
            char* end = nullptr;
            if (!value(v)) return fail("--frames needs a number");
            // Parsed apart from ParseInt because the count is a long long. Negative counts are
            // refused since -1 already stands for an option that was not given.
            o.frames = std::strtoll(v.c_str(), &end, 10);
            if (*end != '\0' || o.frames < 0) return fail("--frames needs a number from 0");
        } else if (a == "--script") {
            if (!value(o.scriptFile)) return fail("--script needs a file");
        } else if (a == "--snapshot") {
            if (!value(o.snapshotFile)) return fail("--snapshot needs a file");
        } else if (a == "--scene") {
            if (!value(o.scene)) return fail("--scene needs a name");
        } else if (a == "--assets") {
            if (!value(o.assetsFolder)) return fail("--assets needs a folder");
        } else if (a == "--level") {
            if (!value(v) || !ParseInt(v, o.level)) return fail("--level needs a level number");
        } else if (a == "--level-type") {
            // ParseInt needs a plain int, while levelType is optional so that a given type 0
            // differs from no type at all.
            int type = 0;
            if (!value(v) || !ParseInt(v, type))
                return fail("--level-type needs a game type number");
            o.levelType = type;
        } else if (a == "--level-map") {
            if (!value(o.levelMap)) return fail("--level-map needs a map string");
        } else if (a == "--level-goal") {
            if (!value(o.levelGoal)) return fail("--level-goal needs a goal string");
        } else if (a == "--server") {
            if (!value(o.server) || o.server.rfind("http", 0) != 0)
                return fail("--server needs an http:// or https:// address");
            if (o.server.back() != '/') o.server += '/';
        } else if (a == "--data") {
            if (!value(o.dataFolder)) return fail("--data needs a folder");
        } else if (a == "--state-out") {
            if (!value(o.stateOut)) return fail("--state-out needs a file");
        } else if (a == "--seed") {
            if (!value(v) || !ParseInt(v, o.seed)) return fail("--seed needs a number");
        } else {
            return fail("unknown option " + a);
        }
    }
    // Map and goal only take effect through the inline level, which puzzleLaunch builds when a
    // type is set.
    if (!o.levelType && (!o.levelMap.empty() || !o.levelGoal.empty()))
        return fail("--level-map and --level-goal need --level-type");
    // Without --frames, a headless run gets 1 frame, or with a script up to 60 * 60 * 10 = 36000
    // frames, ten minutes of stepped time. An explicit --frames leaves untilScriptDone false, so
    // that run continues after its script has finished.
    if (o.headless && o.frames < 0) {
        o.untilScriptDone = !o.scriptFile.empty();
        o.frames = o.untilScriptDone ? kMaxScriptFrames : 1;
    }
    return o;
}

PuzzleLaunch ClientOptions::puzzleLaunch() const {
    PuzzleLaunch launch;
    launch.level = level;
    launch.randomSeed = seed;
    // The inline level carries the same level number as the launch. Without a type, inlineLevel
    // stays as PuzzleLaunch initialises it and the level key alone decides.
    if (levelType) launch.inlineLevel = LevelDef::FromStrings(level, *levelType, levelMap, levelGoal);
    return launch;
}

}  // namespace qx
