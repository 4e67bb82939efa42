#pragma once

#include <sqlite3.h>

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qxs::store {

// A failed database call. `busy` marks lock contention that outlasted the busy timeout,
// which the HTTP layer answers with 503 instead of 500.
class DatabaseError : public std::runtime_error {
  public:
    DatabaseError(const std::string& what, bool busy) : std::runtime_error(what), busy(busy) {}
    bool busy;
};

// One prepared statement, reset and unbound when the holder lets go of it.
class Statement {
  public:
    Statement(sqlite3* db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    Statement& Bind(int index, int64_t value);
    Statement& Bind(int index, std::string_view value);
    Statement& BindNull(int index);

    // Runs to the next row; false when the statement is done.
    bool Step();
    // Runs a statement that returns no rows.
    void Run();

    int64_t Int(int column) const;
    std::string Text(int column) const;
    bool IsNull(int column) const;

  private:
    sqlite3* db_;
    sqlite3_stmt* stmt_;
};

// One SQLite connection with its own cache of prepared statements.
class Connection {
  public:
    // `writeLock` is shared by the connections of one process: writers queue on it instead
    // of on SQLite's busy handler, which sleeps in steps of milliseconds.
    Connection(const std::string& path, std::shared_ptr<std::mutex> writeLock);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    void SetBusyTimeout(int milliseconds);
    void Exec(const char* sql);
    // The statement text must be a literal of the program: input never becomes SQL.
    Statement Query(const char* sql);
    int64_t Changes() const;
    int64_t LastInsertId() const;
    std::mutex& writeLock() { return *writeLock_; }

  private:
    sqlite3* db_ = nullptr;
    std::shared_ptr<std::mutex> writeLock_;
    std::unordered_map<const char*, sqlite3_stmt*> cache_;
};

// Every write runs in one. BEGIN IMMEDIATE takes the write lock up front, so a read-modify-write
// never loses an update to another connection; rolled back unless committed.
class Transaction {
  public:
    explicit Transaction(Connection& conn);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();
    void Commit();

  private:
    std::lock_guard<std::mutex> queued_;
    Connection& conn_;
    bool done_ = false;
};

// A fixed set of connections shared by the server's worker threads.
class ConnectionPool {
  public:
    ConnectionPool(const std::string& path, int size);

    class Lease {
      public:
        Lease(ConnectionPool& pool, Connection* conn) : pool_(pool), conn_(conn) {}
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease() { pool_.Release(conn_); }
        Connection& operator*() const { return *conn_; }
        Connection* operator->() const { return conn_; }

      private:
        ConnectionPool& pool_;
        Connection* conn_;
    };

    Lease Acquire();
    // The lock this pool's writers queue on, for others that must hold them back.
    std::shared_ptr<std::mutex> writeLock() const { return writeLock_; }

  private:
    void Release(Connection* conn);

    std::shared_ptr<std::mutex> writeLock_;
    std::vector<std::unique_ptr<Connection>> all_;
    std::vector<Connection*> idle_;
    std::mutex mutex_;
    std::condition_variable available_;
};

}  // namespace qxs::store
