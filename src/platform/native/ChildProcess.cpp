/*
 * Starts helper programs through posix_spawnp and remembers their process ids in one static list.
 * Each StartProgram call first clears ended children from that list, then spawns, feeds the
 * optional input through a socket pair and records the new id. The list has no lock, so calls must
 * come from one thread at a time.
 */
#include "platform/native/ChildProcess.h"

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

extern char** environ;
#endif

namespace platform {

#ifndef __EMSCRIPTEN__
namespace {

std::vector<pid_t>& children() {
    static std::vector<pid_t> running;
    return running;
}

void ReapEnded() {
    auto& running = children();
    for (size_t i = 0; i < running.size();) {
        // WNOHANG makes this return 0 while the child still runs. Any other result means it was
        // reaped or cannot be waited for, so its id is dropped. The last id takes the freed slot,
        // hence no ++i here.
        if (waitpid(running[i], nullptr, WNOHANG) != 0) {
            running[i] = running.back();
            running.pop_back();
        } else {
            ++i;
        }
    }
}

// A socket rather than a pipe: send() with MSG_NOSIGNAL cannot raise SIGPIPE
// when the child has already gone.
void WriteInput(int fd, const std::string& input) {
    size_t sent = 0;
    while (sent < input.size()) {
        // A full buffer or a closed reader ends the loop instead of stalling the caller.
        const ssize_t n = send(fd, input.data() + sent, input.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n <= 0) break;
        sent += static_cast<size_t>(n);
    }
    close(fd);
}

}  // namespace

bool StartProgram(const std::vector<std::string>& arguments, const std::string* input) {
    ReapEnded();
    if (arguments.empty()) return false;
    std::vector<char*> argv;
    // The pointers lead into the strings of arguments, which must stay unchanged until the spawn.
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    int sockets[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (input) {
        // Both ends close on exec; only the dup2 copy on standard input survives in the child.
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0) {
            posix_spawn_file_actions_destroy(&actions);
            return false;
        }
        posix_spawn_file_actions_adddup2(&actions, sockets[1], STDIN_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    }
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (input) {
        // The parent drops its copy of the child's end, so once the child has gone, sending fails
        // instead of filling a buffer nobody reads.
        close(sockets[1]);
        shutdown(sockets[0], SHUT_RD);
        if (failed)
            close(sockets[0]);
        else
            WriteInput(sockets[0], *input);
    }
    if (failed) return false;
    children().push_back(pid);
    return true;
}

bool ProgramOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    if (!path || name.empty() || name.find('/') != std::string::npos) return false;
    std::string folders = path;
    size_t start = 0;
    // "/usr/bin::/bin" yields "/usr/bin", an empty entry that is skipped, and "/bin". After the
    // last entry start is size + 1, which ends the loop.
    while (start <= folders.size()) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        const std::string folder = folders.substr(start, end - start);
        if (!folder.empty() && access((folder + "/" + name).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

#else

bool StartProgram(const std::vector<std::string>&, const std::string*) { return false; }
bool ProgramOnPath(const std::string&) { return false; }

#endif

}  // namespace platform
