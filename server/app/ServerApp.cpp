#include "app/ServerApp.h"

#include <signal.h>
#include <sys/resource.h>
#include <sodium.h>

#include <iostream>
#include <thread>

#include "content/ContentLoader.h"
#include "http/ApiServer.h"
#include "http/Routes.h"
#include "store/PgStorage.h"

namespace qxs::app {
namespace {

// One connection per worker thread of the HTTP server, so no request waits for another:
// a smaller pool measured twice the ranking's p99 under load, from workers queueing on it.
int ConnectionCount() {
    return static_cast<int>(http::ApiServer::kWorkerThreads) + 1;
}

// A shared database serves every server process: each keeps few connections, so that
// several fit in PostgreSQL's default limit of 100; the workers queue for them.
constexpr int kPgConnections = 16;
// Redis answers each command in microseconds: fewer connections than the database's do.
constexpr int kRedisConnections = 8;

// The log is truncated once it passes about 16 MiB (4 KiB pages), looked at every second.
constexpr auto kCheckpointPeriod = std::chrono::seconds(1);
constexpr int kMaxWalFrames = 4096;

// Every open connection holds a descriptor; the usual soft limit of 1024 would refuse
// clients long before the connection caps do.
void RaiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

std::string NewSecret() {
    unsigned char key[32];
    randombytes_buf(key, sizeof key);
    char hex[sizeof key * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, key, sizeof key);
    return hex;
}

}  // namespace

Runtime::Runtime(const Options& options) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
    pack = content::LoadPack(options.content);
    if (options.clockFile.empty())
        clock = std::make_unique<SystemClock>();
    else
        clock = std::make_unique<FileClock>(options.clockFile);
    if (store::PgStorage::IsUrl(options.database)) {
        auto pg = std::make_unique<store::PgStorage>(options.database, kPgConnections);
        shared = pg.get();
        storage = std::move(pg);
    } else {
        // One process on its own file: its in-memory board is the shared one already.
        if (!options.redis.empty())
            throw std::invalid_argument("--redis needs a PostgreSQL --db (postgresql://...)");
        auto embedded = std::make_unique<store::SqliteStorage>(options.database, ConnectionCount());
        sqlite = embedded.get();
        storage = std::move(embedded);
    }
    if (!options.redis.empty()) {
        std::string error;
        auto address = store::RedisAddress::Parse(options.redis, error);
        if (!address) throw std::invalid_argument(error);
        redis = std::make_unique<store::RedisLink>(std::move(*address), kRedisConnections);
        shared->UseRedis(*redis);
    }
    services = std::make_unique<http::Services>(*storage, pack, *clock,
                                                storage->Secret("pseudonym-key", NewSecret));
}

int RunServer(const Options& options) {
    // Signals are taken by one waiting thread, so stopping never runs inside a handler.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // A closed log pipe must not end the server.
    signal(SIGPIPE, SIG_IGN);
    RaiseDescriptorLimit();

    Runtime runtime(options);
    if (runtime.sqlite) {
        runtime.sqlite->StartWalCheckpoints(kCheckpointPeriod, kMaxWalFrames);
        // The board is filled once the port is open, and the database answers until then.
        runtime.sqlite->DeferBoardFill();
    }
    if (runtime.redis) {
        try {
            runtime.redis->Command({"PING"});
        } catch (const store::RedisError& failure) {
            std::cerr << "qx-server: " << failure.what()
                      << "; the database answers until Redis does\n";
        }
    }
    // Weeks that ended while the server was down are paid before the first request.
    runtime.services->CurrentRankPeriod();

    http::ApiServer api;
    runtime.services->trustedProxy = options.trustedProxy;
    if (!options.trustedProxy.empty()) api.TrustProxy(options.trustedProxy);
    http::AddAllRoutes(api, *runtime.services);
    if (!options.staticFolder.empty() && !api.ServeFolder(options.staticFolder)) {
        std::cerr << "qx-server: the static folder " << options.staticFolder << " does not exist\n";
        return 2;
    }
    std::string bindError;
    const int port = api.Bind(options.host, options.port, bindError);
    if (port < 0) {
        std::cerr << "qx-server: cannot listen on " << options.host << ":" << options.port
                  << ": " << bindError << "\n";
        return 2;
    }
    std::thread stopper([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        api.Stop();
    });
    std::cout << "qx-server listening on http://" << options.host << ":" << port << "/"
              << std::endl;
    std::thread boardFiller([&] {
        if (runtime.sqlite) runtime.sqlite->FillBoardNow();
        if (runtime.shared) runtime.shared->FillBoardNow();
    });
    const bool served = api.Listen();
    boardFiller.join();
    // Wake the stopper if the server ended by itself.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    return served ? 0 : 1;
}

}  // namespace qxs::app
