/*
 * Runs the server executable as a child process and drives it through HTTP, signals and a clock
 * file. The constructor settles the database and writes the clock, so that Start can name both on
 * the command line; Start then reads the port from the child's output, and clients are made for
 * that port. Start and RunProgram share the same fork and bounded read. The process id is the
 * running state: it is -1 whenever there is no child to signal or reap.
 */
#include "ServerProcess.h"

#include <fcntl.h>
#include <libpq-fe.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <stdexcept>

#include "ApiFixture.h"
#include "game/KoreanTime.h"

namespace qxs::testing {
namespace fs = std::filesystem;

namespace {

// Bounds both the wait for the port in Start and the time RunProgram lets a program write.
constexpr int kStartTimeoutMs = 15000;

pid_t Spawn(const std::vector<std::string>& argv, int outputFd) {
    // The array is built before the fork, so the child allocates nothing. Its pointers lead into
    // the strings of `argv`, and execv needs the null at the end.
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(outputFd, STDOUT_FILENO);
        dup2(outputFd, STDERR_FILENO);
        execv(args[0], args.data());
        // Reached only when execv fails. _exit skips the exit handlers and the buffered output
        // that the child copied from the test program.
        _exit(127);
    }
    return pid;
}

// Reads what the child writes until `done` says enough or the time is up.
std::string ReadUntil(int fd, int timeoutMs, bool (*done)(const std::string&)) {
    std::string text;
    // One deadline covers the whole read, so a child that keeps writing small pieces cannot
    // stretch it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done(text)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) break;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left)) <= 0) break;
        char buffer[512];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        // End of file and a read error both answer the text so far; the caller has to judge
        // whether it is enough.
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    return text;
}

std::string PostgresSocketFolder() {
    const char* state = std::getenv("QX_TEST_POSTGRES");
    // An unset or empty variable means no PostgreSQL. A variable that is set but leads to no
    // folder name throws instead, so the tests do not quietly fall back to a file database.
    if (!state || !*state) return {};
    std::string folder;
    std::ifstream(state) >> folder;
    if (folder.empty()) throw std::runtime_error("no test cluster is running");
    return folder;
}

std::string PostgresUrl(const std::string& name) {
    // The socket folder goes into the `host` parameter, because libpq takes a host that starts
    // with a slash as the folder of a Unix socket.
    return "postgresql:///" + name + "?host=" + PostgresSocketFolder() + "&user=qx";
}

}  // namespace

std::string RedisStateFile() {
    const char* state = std::getenv("QX_TEST_REDIS");
    return state ? state : "";
}

bool UsesRedis() {
    return !RedisStateFile().empty();
}

std::string RedisSocket() {
    std::string socket;
    std::ifstream(RedisStateFile()) >> socket;
    if (socket.empty()) throw std::runtime_error("no test Redis is running");
    return socket;
}

bool RestartRedis() {
    // Not through RunProgram: the new Redis keeps the descriptors it inherits, so a pipe
    // to it would never end.
    const std::string command =
        std::string("'") + QX_REDIS_SCRIPT + "' restart '" + RedisStateFile() + "' >/dev/null";
    return std::system(command.c_str()) == 0;
}

bool UsesPostgres() {
    return !PostgresSocketFolder().empty();
}

std::string NewPostgresDatabase() {
    std::random_device random;
    const std::string name = "qx_test_" + std::to_string(random()) + std::to_string(random());
    // CREATE DATABASE has to be sent from a session in a database that already exists. A failed
    // connection needs no check of its own: the command then fails too, and its message ends up in
    // the exception.
    PGconn* conn = PQconnectdb(PostgresUrl("postgres").c_str());
    // A natural-language collation, so that an order that must be by bytes has to say so.
    const std::string create = "CREATE DATABASE " + name +  // the name is ours: digits
                               " TEMPLATE template0 LOCALE_PROVIDER icu ICU_LOCALE 'en-US'"
                               " LOCALE 'C'";
    PGresult* result = PQexec(conn, create.c_str());
    const bool made = PQresultStatus(result) == PGRES_COMMAND_OK;
    // Copied before PQfinish, which frees the text together with the connection.
    const std::string error = PQerrorMessage(conn);
    PQclear(result);
    PQfinish(conn);
    if (!made) throw std::runtime_error("cannot make a test database: " + error);
    return PostgresUrl(name);
}

TempFolder::TempFolder() {
    std::random_device random;
    path_ = fs::temp_directory_path() / ("qx-server-test-" + std::to_string(random()));
    fs::create_directories(path_);
}

TempFolder::~TempFolder() {
    // The overload with an error code does not throw for a file system error, which in a
    // destructor would end the program.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

ServerProcess::ServerProcess(const fs::path& folder, std::string contentFolder,
                             std::string database)
    : folder_(folder),
      database_(!database.empty() ? std::move(database)
                : UsesPostgres()  ? NewPostgresDatabase()
                                  : (folder / "server.db").string()),
      content_(std::move(contentFolder)) {
    // Redis goes only with PostgreSQL, also when the database was passed in by another server; a
    // server on a file gets none.
    if (UsesRedis() && database_.rfind("postgresql:", 0) == 0) redis = RedisSocket();
    SetClock(KoreanTime(2024, 3, 6, 10));  // a Wednesday morning
}

ServerProcess::~ServerProcess() {
    Stop();
}

// May be called again after Stop or KillHard, on the same database and clock. Port 0 lets the
// system choose, so the port can change and clients made earlier may point to the old one.
void ServerProcess::Start() {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
    std::vector<std::string> argv = {QX_SERVER_BIN, "--port",  "0",
                                     "--db",        database_, "--content",
                                     content_,      "--clock-file", (folder_ / "clock").string()};
    if (!redis.empty()) argv.insert(argv.end(), {"--redis", redis});
    argv.insert(argv.end(), extraOptions.begin(), extraOptions.end());
    pid_ = Spawn(argv, pipeFds[1]);
    // While the parent held this end open, a child that died early would give no end of file and
    // the read would last its full time.
    close(pipeFds[1]);
    // The port counts as complete only when a slash and a line end have arrived; a read that
    // stopped inside the number would give a wrong port.
    const std::string text = ReadUntil(pipeFds[0], kStartTimeoutMs, [](const std::string& t) {
        return t.find("/\n") != std::string::npos;
    });
    close(pipeFds[0]);
    const auto at = text.find("127.0.0.1:");
    // `pid_` is already set here, so the destructor still ends and reaps a child that never
    // reported its address.
    if (at == std::string::npos) throw std::runtime_error("qx-server did not start: " + text);
    port_ = std::stoi(text.substr(at + 10));
}

void ServerProcess::KillHard() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    // Once reaped, the number may belong to another process, so later calls must not signal it.
    pid_ = -1;
}

void ServerProcess::Stop() {
    if (pid_ <= 0) return;
    AskToStop();
    WaitForExit();
}

void ServerProcess::AskToStop() {
    if (pid_ > 0) kill(pid_, SIGTERM);
}

// Answers the raw waitpid status, not the exit code: on Linux an exit with 3 reads as 768 until
// WEXITSTATUS is applied. It is -1 when no child was running.
int ServerProcess::WaitForExit() {
    if (pid_ <= 0) return -1;
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
}

void ServerProcess::SetClock(int64_t unixSeconds) {
    clock_ = unixSeconds;
    const fs::path staged = folder_ / "clock.new";
    std::ofstream(staged) << unixSeconds << "\n";
    // The rename replaces the clock file in one step, so a reader finds the old or the new time
    // but no half-written one. The temporary stream has closed, and so flushed, before it.
    fs::rename(staged, folder_ / "clock");
}

httplib::Client ServerProcess::Client() const {
    httplib::Client client("127.0.0.1", port_);
    client.set_read_timeout(10, 0);
    return client;
}

int ServerProcess::Admin(const std::vector<std::string>& words, std::string* output) const {
    std::vector<std::string> argv = {
        QX_SERVER_BIN, "--db",         database_, "--content",
        content_,      "--clock-file", (folder_ / "clock").string(), "admin"};
    argv.insert(argv.end(), words.begin(), words.end());
    return RunProgram(argv, output);
}

int RunProgram(const std::vector<std::string>& argv, std::string* output) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
    const pid_t pid = Spawn(argv, pipeFds[1]);
    close(pipeFds[1]);
    std::string text =
        ReadUntil(pipeFds[0], kStartTimeoutMs, [](const std::string&) { return false; });
    close(pipeFds[0]);
    int status = 0;
    // A program still running after the time it had (a server that should have refused
    // to start) is ended, so the test fails instead of hanging.
    if (waitpid(pid, &status, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    if (output) *output = text;
    // A program ended by a signal, including the SIGKILL above, answers -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

namespace {

Reply ToReply(const httplib::Result& result) {
    // A connection error or a read timeout has no status to check, so it throws. An HTTP error
    // status passes through as a normal reply, provided that its body is JSON.
    if (!result) throw std::runtime_error("no answer from qx-server");
    Reply reply;
    reply.status = result->status;
    reply.envelope = json::parse(result->body);
    reply.issuedSecret = result->get_header_value(kSecretHeader);
    return reply;
}

}  // namespace

Reply Get(httplib::Client& client, const std::string& path) {
    return ToReply(client.Get(path.c_str()));
}

Reply Post(httplib::Client& client, const std::string& path, const std::string& body) {
    return ToReply(client.Post(path.c_str(), body, "application/json"));
}

Reply Post(httplib::Client& client, const std::string& path, const json& body) {
    return Post(client, path, body.dump());
}

std::string ApiTest::NamedDevice(const std::string& path, const json& body) {
    for (const char* key : {"userId=", "invateToken=", "inviteeToken="}) {
        const size_t at = path.find(key);
        // The key must follow '?' or '&', or the end of a longer parameter name would match.
        if (at == std::string::npos || (path[at - 1] != '?' && path[at - 1] != '&')) continue;
        const size_t start = at + std::string(key).size();
        // For "/a?inviteeToken=u2&n=1" the key is at 3 and the value starts at 16 with length 2,
        // giving "u2". Without a further '&' the length is huge and substr stops at the end of the
        // path.
        return path.substr(start, path.find('&', start) - start);
    }
    for (const char* key : {"qxDeviceId", "qxUserId"})
        if (body.is_object() && body.contains(key) && body[key].is_string()) return body[key];
    return "";
}

int64_t KoreanTime(int year, int month, int day, int hour, int minute) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:00", year, month, day, hour, minute);
    return *kst::Parse(text);
}

}  // namespace qxs::testing
