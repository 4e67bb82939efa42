#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qx {

// Command line of qx-client.
struct ClientOptions {
    int width = 540;
    int height = 960;
    bool headless = false;
    long long frames = -1;  // -1: until the window closes (headless: 1)
    std::string scriptFile;
    std::string snapshotFile;
    std::string scene = "EngineShowcase";
    std::string assetsFolder;  // empty: found next to the working folder or the program

    // Nullopt with a message in `error` for a malformed command line.
    static std::optional<ClientOptions> Parse(const std::vector<std::string>& args,
                                              std::string* error);
    static const char* Usage();
};

}  // namespace qx
