/*
 * Wraps libpq calls so that failures become PgError and results are freed by their owner. PgPool
 * lends a connection out, reopening it first if it was lost, and the lease hands it back.
 * Statements go through Run, which prepares them on first use, or through Exec for fixed scripts.
 */
#include "store/PgDatabase.h"

#include <cstdio>
#include <cstring>

namespace qxs::store {
namespace {

// SQLSTATEs after which the whole transaction may simply run again.
bool Retryable(const PGresult* result) {
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    return state && (std::strcmp(state, "40001") == 0 || std::strcmp(state, "40P01") == 0);
}

// Answers the result when the statement succeeded, else throws with the database's reason.
PGresult* Checked(PGconn* conn, PGresult* result) {
    const auto status = PQresultStatus(result);
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return result;
    // The SQLSTATE is read from the result, so the error has to be built before PQclear frees it.
    PgError error(std::string("postgresql: ") + PQerrorMessage(conn), Retryable(result));
    PQclear(result);
    throw error;
}

}  // namespace

int64_t PgResult::Int(int row, int column) const {
    const char* text = PQgetvalue(result_.get(), row, column);
    // libpq gives a NULL field as an empty string, so NULL reads as 0 here; callers that must tell
    // them apart ask IsNull.
    if (!text || !*text) return 0;
    if (*text == 't') return 1;  // a boolean
    if (*text == 'f') return 0;
    return std::stoll(text);
}

std::string PgResult::Text(int row, int column) const {
    return PQgetvalue(result_.get(), row, column);
}

bool PgResult::IsNull(int row, int column) const {
    return PQgetisnull(result_.get(), row, column) != 0;
}

int64_t PgResult::Changes() const {
    const char* count = PQcmdTuples(result_.get());
    return *count ? std::stoll(count) : 0;
}

PgConnection::PgConnection(const std::string& url) : url_(url) {
    Reconnect();
}

PgConnection::~PgConnection() {
    PQfinish(conn_);
}

void PgConnection::Reconnect() {
    PQfinish(conn_);
    // Prepared statements live in the server's session and end with it, so the names kept here
    // would be unknown to the new one.
    prepared_.clear();
    conn_ = PQconnectdb(url_.c_str());
    if (PQstatus(conn_) != CONNECTION_OK)
        throw DatabaseError(std::string("postgresql: ") + PQerrorMessage(conn_), false);
    // Nothing but the program's own notices would arrive; keep them off the log.
    PQsetNoticeProcessor(conn_, [](void*, const char*) {}, nullptr);
}

void PgConnection::EnsureOpen() {
    if (PQstatus(conn_) != CONNECTION_OK) Reconnect();
}

void PgConnection::Exec(const char* sql) {
    PQclear(Checked(conn_, PQexec(conn_, sql)));
}

PgResult PgConnection::Run(const char* sql, std::initializer_list<PgParam> params) {
    // The key is the literal's address, not its text, so a buffer reused for different SQL would
    // run the wrong statement.
    auto known = prepared_.find(sql);
    if (known == prepared_.end()) {
        // Not "q" + std::to_string(...): GCC 12 warns wrongly about that (-Wrestrict).
        char name[32];
        std::snprintf(name, sizeof name, "q%zu", prepared_.size());
        PQclear(Checked(conn_, PQprepare(conn_, name, sql, 0, nullptr)));
        known = prepared_.emplace(sql, name).first;
    }
    std::vector<const char*> values;
    values.reserve(params.size());
    for (const auto& param : params) values.push_back(param.data());
    return PgResult(Checked(conn_, PQexecPrepared(conn_, known->second.c_str(),
                                                  static_cast<int>(values.size()), values.data(),
                                                  nullptr, nullptr, 0)));
}

PgPool::PgPool(const std::string& url, int size) {
    for (int i = 0; i < size; ++i) {
        all_.push_back(std::make_unique<PgConnection>(url));
        idle_.push_back(all_.back().get());
    }
}

PgPool::Lease PgPool::Acquire() {
    std::unique_lock lock(mutex_);
    // Waits without a time limit, so a thread that holds a lease and asks for a second one can
    // block itself.
    available_.wait(lock, [&] { return !idle_.empty(); });
    PgConnection* conn = idle_.back();
    idle_.pop_back();
    lock.unlock();
    try {
        conn->EnsureOpen();
    } catch (...) {
        // No Lease exists yet to return the connection, so without this the pool would lose it for
        // good.
        Release(conn);
        throw;
    }
    return Lease(*this, conn);
}

void PgPool::Release(PgConnection* conn) {
    {
        std::lock_guard lock(mutex_);
        idle_.push_back(conn);
    }
    available_.notify_one();
}

// InTransaction calls this while handling an error; swallowing a failed ROLLBACK lets it rethrow
// or retry on the original one.
void PgPool::RollBack(PgConnection& conn) {
    try {
        conn.Exec("ROLLBACK");
    } catch (const DatabaseError&) {
        // The connection is gone; the next Exec opens a new one.
    }
}

}  // namespace qxs::store
