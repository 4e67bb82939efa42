/*
 * Runs the server program as a child process and talks to it through its arguments, its output and
 * its files. The constructor prepares a temporary folder with the clock file, Start launches the
 * server and reads the port from its output, and Admin runs one command to its end on the same
 * database. The destructor stops the server before it deletes the folder. Both launches go through
 * Spawn and a pipe read by ReadUntil, which is bounded in time.
 */
#include "QxServerProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>

namespace qx::testing {

namespace fs = std::filesystem;

namespace {

constexpr int kStartTimeoutMs = 20000;

std::string FromEnvironmentOr(const char* name, const char* built) {
    // A variable that is set but empty counts as not set.
    if (const char* value = std::getenv(name); value && *value) return value;
    return built;
}

pid_t Spawn(const std::vector<std::string>& argv, int outputFd) {
    std::vector<char*> args;
    // execv wants pointers to non-const characters but does not change them. They point into argv,
    // which outlives the call.
    for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(outputFd, STDOUT_FILENO);
        dup2(outputFd, STDERR_FILENO);
        execv(args[0], args.data());
        // Reached only when execv failed. _exit leaves without running the parent's exit handlers
        // or flushing its copied buffers a second time.
        _exit(127);
    }
    return pid;
}

// Reads the child's output until `enough` or the deadline.
template <class Enough>
std::string ReadUntil(int fd, Enough enough) {
    std::string text;
    // The deadline is fixed once and each poll gets what is left of it, so output that trickles in
    // can't stretch the wait.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
    while (!enough(text)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) break;
        pollfd watch{fd, POLLIN, 0};
        if (poll(&watch, 1, static_cast<int>(left)) <= 0) break;
        char buffer[512];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        // Zero means that all write ends of the pipe are closed, usually because the child ended.
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

}  // namespace

std::string QxServerProcess::ServerBinary() {
    return FromEnvironmentOr("QX_SERVER_BIN", QX_SERVER_BIN);
}

std::string QxServerProcess::ContentFolder() {
    return FromEnvironmentOr("QX_CONTENT_DIR", QX_CONTENT_DIR);
}

QxServerProcess::QxServerProcess(std::int64_t clockUnixSeconds) {
    std::random_device random;
    folder_ = fs::temp_directory_path() / ("qx-net-e2e-" + std::to_string(random()));
    fs::create_directories(folder_);
    std::ofstream(folder_ / "clock") << clockUnixSeconds << "\n";
}

QxServerProcess::~QxServerProcess() {
    // The check matters: kill with -1 would signal every process this user may signal. Waiting
    // afterwards reaps the child and makes sure it has ended before its database is deleted.
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

std::vector<std::string> QxServerProcess::CommonArguments() const {
    return {ServerBinary(),  "--db",         (folder_ / "server.db").string(), "--content",
            ContentFolder(), "--clock-file", (folder_ / "clock").string()};
}

bool QxServerProcess::Start(std::string* output) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    auto argv = CommonArguments();
    // Port 0 lets the system choose a free port, so parallel test runs do not collide.
    argv.insert(argv.end(), {"--host", "127.0.0.1", "--port", "0"});
    pid_ = Spawn(argv, pipeFds[1]);
    // The parent must give up its own write end, or a child that dies early would never show as
    // end of output and the whole timeout would pass.
    close(pipeFds[1]);
    // Waiting for the slash and line end makes sure the port has arrived complete, not cut off
    // between two reads.
    const std::string text = ReadUntil(
        pipeFds[0], [](const std::string& seen) { return seen.find("/\n") != std::string::npos; });
    close(pipeFds[0]);
    if (output) *output = text;
    const auto at = text.find("127.0.0.1:");
    if (at == std::string::npos) return false;
    port_ = std::atoi(text.c_str() + at + 10);
    return port_ > 0;
}

int QxServerProcess::Admin(const std::vector<std::string>& words, std::string* output) const {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return -1;
    auto argv = CommonArguments();
    argv.push_back("admin");
    argv.insert(argv.end(), words.begin(), words.end());
    const pid_t pid = Spawn(argv, pipeFds[1]);
    close(pipeFds[1]);
    // The condition is never met, so this reads until the command closes its output or the timeout
    // passes.
    std::string text = ReadUntil(pipeFds[0], [](const std::string&) { return false; });
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (output) *output = text;
    // A command ended by a signal has no exit code and answers -1, as does a failed pipe.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace qx::testing
