#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qxs::app {

struct Options {
    std::string host = "127.0.0.1";
    int port = 8080;
    std::string database = "qx-server.db";
    std::string content = "content";
    std::string staticFolder;  // empty: no web client served
    std::string clockFile;     // empty: the system clock
    std::string trustedProxy;  // empty: forwarded-for headers are ignored
    std::string redis;         // empty: no Redis (HOST:PORT or a Unix socket's path)
    bool help = false;
    // "admin" and its words, when the program runs an admin command.
    std::vector<std::string> admin;
};

// Parses the command line; on a mistake answers none and fills `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
const char* UsageText();

}  // namespace qxs::app
