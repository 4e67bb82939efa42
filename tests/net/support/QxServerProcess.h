#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qx::testing {

// The real qx-server on a free loopback port with its database and clock file
// in a temporary folder, removed at the end. The server's clock is fixed by
// the test, so its days match the client's fake clock.
class QxServerProcess {
  public:
    // The executable and content pack: the build's, or QX_SERVER_BIN and
    // QX_CONTENT_DIR from the environment. Empty when neither is there.
    static std::string ServerBinary();
    static std::string ContentFolder();

    explicit QxServerProcess(std::int64_t clockUnixSeconds);
    ~QxServerProcess();

    // Starts it and waits (bounded) for the line with its port; false on failure.
    bool Start(std::string* output);
    int port() const { return port_; }
    // Runs "qx-server admin ..." on the same database; answers the exit code.
    int Admin(const std::vector<std::string>& words, std::string* output = nullptr) const;

  private:
    std::vector<std::string> CommonArguments() const;

    std::filesystem::path folder_;
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace qx::testing
