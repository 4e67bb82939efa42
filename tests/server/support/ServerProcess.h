#pragma once

#include <httplib.h>
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace qxs::testing {

using nlohmann::json;

// A temporary folder removed with its contents at the end of the test.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// The real qx-server executable on a free loopback port, with its database and clock file
// in a folder of the test's. The clock starts at a fixed Korean time and moves only when
// the test sets it.
class ServerProcess {
  public:
    // `database`: another server's database() to share it; empty for a new one.
    explicit ServerProcess(const std::filesystem::path& folder,
                           std::string contentFolder = QX_CONTENT_DIR, std::string database = "");
    ~ServerProcess();

    // Starts the server and waits (bounded) until it reports its port.
    void Start();
    // Ends it the hard way, as a crash or a power cut would.
    void KillHard();
    void Stop();
    // Sends SIGTERM and returns at once; WaitForExit then answers the exit status.
    void AskToStop();
    int WaitForExit();

    void SetClock(int64_t unixSeconds);
    // Options the next Start passes besides the usual ones.
    std::vector<std::string> extraOptions;
    // The Redis the next Start names with --redis (none when empty): the test Redis when
    // the tests run with one and on PostgreSQL (see UsesRedis).
    std::string redis;
    int64_t clock() const { return clock_; }

    int port() const { return port_; }
    pid_t pid() const { return pid_; }
    httplib::Client Client() const;

    // Runs `qx-server admin ...` against the same database; answers its exit code.
    int Admin(const std::vector<std::string>& words, std::string* output = nullptr) const;

    // What the server is given as --db: a file in the folder, or a new PostgreSQL database
    // of its own when the tests run against PostgreSQL (see UsesPostgres).
    const std::string& database() const { return database_; }

  private:
    std::filesystem::path folder_;
    std::string database_;
    std::string content_;
    pid_t pid_ = -1;
    int port_ = 0;
    int64_t clock_ = 0;
};

// True when QX_TEST_POSTGRES names the state file of a running test cluster
// (tools/postgres/test-cluster): every ServerProcess then gets a database of its own there.
bool UsesPostgres();
// A new, empty database in the test cluster (sorting text in English, not by bytes);
// answers its URL for --db.
std::string NewPostgresDatabase();

// True when QX_TEST_REDIS names the state file of a running test Redis
// (tools/redis/test-server): every ServerProcess on PostgreSQL is then given it.
bool UsesRedis();
// The Unix socket of the test Redis.
std::string RedisSocket();
// Ends the test Redis and starts it again on the same socket, empty, as a Redis without
// persistence comes back from a restart; answers whether it answers again.
bool RestartRedis();

// Answers of the server: status and the parsed envelope.
inline constexpr const char* kSecretHeader = "X-Qx-Device-Secret";

struct Reply {
    int status = 0;
    json envelope;
    std::string issuedSecret;  // the device secret the answer carries, if any
    // A copy, so that `for (auto& x : Get(...).data())` never reads a destroyed reply.
    json data() const { return envelope.at("resultData"); }
};

Reply Get(httplib::Client& client, const std::string& path);
Reply Post(httplib::Client& client, const std::string& path, const std::string& body = "");
Reply Post(httplib::Client& client, const std::string& path, const json& body);

// Runs a program to its end and collects what it wrote; answers its exit code.
int RunProgram(const std::vector<std::string>& argv, std::string* output);

// Unix seconds of a Korean local time.
int64_t KoreanTime(int year, int month, int day, int hour = 0, int minute = 0);

}  // namespace qxs::testing
