/*
 * Turns the command line into an Options value in one pass from left to right, starting from the
 * defaults of that struct. Each option either sets a flag or takes the next word as its value, and
 * the word "admin" ends the pass by claiming the rest of the line. The first mistake stops the
 * parse with a message in `error` and no result.
 */
#include "app/Options.h"

#include <charconv>

#include "store/RedisLink.h"

namespace qxs::app {

// The defaults named in this text are written by hand, so a change to those in Options must be
// repeated here.
const char* UsageText() {
    return R"(qx-server: the game server of the block puzzle.

Usage:
  qx-server [options]                 serve the game
  qx-server [options] admin COMMAND   run an admin command against the database

Options:
  --host ADDRESS     address to listen on (default 127.0.0.1)
  --port N           port to listen on, 0 for any free port (default 8080)
  --db FILE|URL      SQLite database file (default qx-server.db), or a PostgreSQL
                     database shared by several servers: postgresql://...
  --redis HOST:PORT|SOCKET
                     with a PostgreSQL --db: keep the open week's ranking and the
                     login attempt counts in this Redis, shared by every server
                     (a password, if Redis wants one, in QX_REDIS_PASSWORD)
  --content FOLDER   content pack folder (default content)
  --static FOLDER    also serve this folder under / (the web client)
  --trusted-proxy ADDRESS
                     a reverse proxy in front: its X-Forwarded-For names the client
  --clock-file FILE  tests only: read the current time from FILE (Unix seconds or
                     yyyy-MM-ddTHH:mm:ss Korean time) instead of the system clock
  --help             show this text

Admin commands:
  send-mail --user ID --item N --count N --title TEXT [--days N]
  send-mail --all --item N --count N --title TEXT [--days N]
  close-week                 close the ranking week now and send its rewards
  show-user ID               print a user's record
  check-content [FOLDER]     check a content pack (default: --content)
  import-content FOLDER      check a pack and install it as --content
)";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "admin") {
            // Takes the rest of the line unparsed, so general options must stand before "admin".
            // For `--db a.db admin show-user 7` the list becomes "admin", "show-user", "7".
            options.admin.assign(args.begin() + static_cast<long>(i), args.end());
            // The list includes "admin" itself, so a size of 1 means no command followed. RunAdmin
            // reads the second word without checking.
            if (options.admin.size() < 2) {
                error = "admin needs a command";
                return std::nullopt;
            }
            return options;
        }
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            continue;
        }
        // Stays null unless the word names a text option. The port is kept apart because it is a
        // number and needs its own checks.
        std::string* target = nullptr;
        if (arg == "--host") target = &options.host;
        if (arg == "--db") target = &options.database;
        if (arg == "--content") target = &options.content;
        if (arg == "--static") target = &options.staticFolder;
        if (arg == "--clock-file") target = &options.clockFile;
        if (arg == "--trusted-proxy") target = &options.trustedProxy;
        if (arg == "--redis") target = &options.redis;
        const bool isPort = arg == "--port";
        if (!target && !isPort) {
            error = "unknown option " + arg;
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = arg + " needs a value";
            return std::nullopt;
        }
        // Moves the index past the value, so the loop does not read it as an option. A folder
        // called "admin" can therefore follow --content.
        const std::string& value = args[++i];
        if (isPort) {
            auto [end, ec] =
                std::from_chars(value.data(), value.data() + value.size(), options.port);
            // "80x" fails because the parse stops before the x, and "70000" fits an int but fails
            // the range. Port 0 is let through.
            if (ec != std::errc() || end != value.data() + value.size() || options.port < 0 ||
                options.port > 65535) {
                error = "--port must be a number from 0 to 65535";
                return std::nullopt;
            }
        } else {
            *target = value;
        }
    }
    // The parsed address is dropped here: this call reports a malformed one early, and Runtime
    // parses the text again when it connects.
    if (!options.redis.empty() && !store::RedisAddress::Parse(options.redis, error))
        return std::nullopt;
    return options;
}

}  // namespace qxs::app
