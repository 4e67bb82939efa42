#pragma once

#include <memory>

#include "app/Options.h"
#include "content/ContentPack.h"
#include "game/Clock.h"
#include "http/Services.h"
#include "store/PgStorage.h"
#include "store/RedisLink.h"
#include "store/SqliteStorage.h"

namespace qxs::app {

// Everything a running server or an admin command works with, opened from the options.
// Throws ContentError for a broken pack, DatabaseError for an unusable database and
// std::invalid_argument for a Redis without a shared database.
struct Runtime {
    explicit Runtime(const Options& options);

    content::Pack pack;
    std::unique_ptr<Clock> clock;
    // Before the storage that uses it, so that it is let go after it.
    std::unique_ptr<store::RedisLink> redis;
    std::unique_ptr<store::Storage> storage;
    // The same storage when it is the embedded SQLite file (none for PostgreSQL).
    store::SqliteStorage* sqlite = nullptr;
    // The same storage when it is a shared PostgreSQL database (none for SQLite).
    store::PgStorage* shared = nullptr;
    std::unique_ptr<http::Services> services;
};

// Serves until SIGINT or SIGTERM; answers the process's exit code.
int RunServer(const Options& options);

}  // namespace qxs::app
