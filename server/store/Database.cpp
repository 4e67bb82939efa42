#include "store/Database.h"

#include <fcntl.h>
#include <unistd.h>

namespace qxs::store {
namespace {

constexpr int kBusyTimeoutMs = 5000;

// The file holds every player's record and the server's secrets: only its owner may read
// it, and SQLite gives the log and shared-memory files the database file's mode. Only a
// file that does not exist yet is created here: closing a descriptor of a file SQLite has
// open would drop the process's locks on it.
void CreateOwnerOnly(const std::string& path) {
    if (const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600); fd >= 0)
        ::close(fd);
}

// SQLite counts every allocation under one process-wide mutex unless told not to; with
// many worker threads reading at once that mutex becomes the server's bottleneck. The
// setting must come before SQLite starts, so it is made before the first connection.
void ConfigureSqliteOnce() {
    static std::once_flag configured;
    std::call_once(configured, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

[[noreturn]] void Fail(sqlite3* db, int rc, std::string_view context) {
    const bool busy = rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
    std::string message(context);
    message += ": ";
    message += db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    throw DatabaseError(message, busy);
}

}  // namespace

Statement::~Statement() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

Statement& Statement::Bind(int index, int64_t value) {
    int rc = sqlite3_bind_int64(stmt_, index, value);
    if (rc != SQLITE_OK) Fail(db_, rc, "bind");
    return *this;
}

Statement& Statement::Bind(int index, std::string_view value) {
    int rc = sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()),
                               SQLITE_TRANSIENT);
    if (rc != SQLITE_OK) Fail(db_, rc, "bind");
    return *this;
}

Statement& Statement::BindNull(int index) {
    int rc = sqlite3_bind_null(stmt_, index);
    if (rc != SQLITE_OK) Fail(db_, rc, "bind");
    return *this;
}

bool Statement::Step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Fail(db_, rc, "step");
}

void Statement::Run() {
    while (Step()) {
    }
}

int64_t Statement::Int(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

std::string Statement::Text(int column) const {
    const auto* text = sqlite3_column_text(stmt_, column);
    if (!text) return {};
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<size_t>(sqlite3_column_bytes(stmt_, column)));
}

bool Statement::IsNull(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

Connection::Connection(const std::string& path, std::shared_ptr<std::mutex> writeLock)
    : writeLock_(std::move(writeLock)) {
    ConfigureSqliteOnce();
    int rc =
        sqlite3_open_v2(path.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        std::string message = "cannot open database " + path + ": " +
                              (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
        sqlite3_close(db_);
        db_ = nullptr;
        throw DatabaseError(message, false);
    }
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    Exec("PRAGMA journal_mode=WAL");
    // In WAL mode NORMAL writes every commit to the log before answering, so an acknowledged
    // write survives a killed process; only the log's fsync waits for a checkpoint, which
    // trades the last commits before a power cut for writes that do not wait on the disk.
    Exec("PRAGMA synchronous=NORMAL");
    Exec("PRAGMA foreign_keys=ON");
    // Without a limit the log file keeps the largest size it ever reached.
    Exec("PRAGMA journal_size_limit=67108864");
}

Connection::~Connection() {
    for (auto& [sql, stmt] : cache_) sqlite3_finalize(stmt);
    sqlite3_close(db_);
}

void Connection::SetBusyTimeout(int milliseconds) {
    sqlite3_busy_timeout(db_, milliseconds);
}

void Connection::Exec(const char* sql) {
    char* error = nullptr;
    int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        std::string message = error ? error : sqlite3_errstr(rc);
        sqlite3_free(error);
        throw DatabaseError(std::string("exec: ") + message,
                            rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
    }
}

Statement Connection::Query(const char* sql) {
    auto found = cache_.find(sql);
    if (found == cache_.end()) {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
        if (rc != SQLITE_OK) Fail(db_, rc, "prepare");
        found = cache_.emplace(sql, stmt).first;
    }
    return Statement(db_, found->second);
}

int64_t Connection::Changes() const {
    return sqlite3_changes64(db_);
}

int64_t Connection::LastInsertId() const {
    return sqlite3_last_insert_rowid(db_);
}

Transaction::Transaction(Connection& conn) : queued_(conn.writeLock()), conn_(conn) {
    conn_.Exec("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (!done_) {
        try {
            conn_.Exec("ROLLBACK");
        } catch (const DatabaseError&) {
            // A failed rollback leaves nothing to undo: SQLite rolled back already.
        }
    }
}

void Transaction::Commit() {
    conn_.Exec("COMMIT");
    done_ = true;
}

ConnectionPool::ConnectionPool(const std::string& path, int size)
    : writeLock_(std::make_shared<std::mutex>()) {
    CreateOwnerOnly(path);
    for (int i = 0; i < size; ++i) {
        all_.push_back(std::make_unique<Connection>(path, writeLock_));
        idle_.push_back(all_.back().get());
    }
}

ConnectionPool::Lease ConnectionPool::Acquire() {
    std::unique_lock lock(mutex_);
    available_.wait(lock, [this] { return !idle_.empty(); });
    Connection* conn = idle_.back();
    idle_.pop_back();
    return Lease(*this, conn);
}

void ConnectionPool::Release(Connection* conn) {
    {
        std::lock_guard lock(mutex_);
        idle_.push_back(conn);
    }
    available_.notify_one();
}

}  // namespace qxs::store
