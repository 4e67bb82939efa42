#pragma once

#include <libpq-fe.h>

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <unordered_map>
#include <vector>

#include "store/Database.h"

// libpq behind the same small shapes as the SQLite layer: a connection with its own cache
// of prepared statements, a pool, and transactions that run again after a serialization
// failure.
namespace qxs::store {

// A value bound to a placeholder ($1, $2, ...): text, a number (sent as its digits) or NULL.
class PgParam {
  public:
    PgParam(int64_t value) : text_(std::to_string(value)) {}
    PgParam(int value) : text_(std::to_string(value)) {}
    PgParam(std::string_view value) : text_(value) {}
    PgParam(const std::string& value) : text_(value) {}
    PgParam(const char* value) : text_(value) {}
    PgParam(std::nullopt_t) {}
    const char* data() const { return text_ ? text_->c_str() : nullptr; }

  private:
    std::optional<std::string> text_;
};

// The rows of one statement.
class PgResult {
  public:
    explicit PgResult(PGresult* result) : result_(result, PQclear) {}
    int Rows() const { return PQntuples(result_.get()); }
    bool Empty() const { return Rows() == 0; }
    int64_t Int(int row, int column) const;
    std::string Text(int row, int column) const;
    bool IsNull(int row, int column) const;
    // Rows an INSERT, UPDATE or DELETE touched.
    int64_t Changes() const;

  private:
    std::unique_ptr<PGresult, void (*)(PGresult*)> result_;
};

// A statement the database refused; `retry` when running the whole transaction again may
// succeed (a serialization failure or a deadlock between servers). One that still fails
// after every attempt is answered as a busy database (503, try again).
class PgError : public DatabaseError {
  public:
    PgError(const std::string& what, bool retry) : DatabaseError(what, retry), retry(retry) {}
    bool retry;
};

class PgConnection {
  public:
    explicit PgConnection(const std::string& url);
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;
    ~PgConnection();

    // The statement text must be a literal of the program: input only ever goes in as a
    // parameter. Each text is prepared once per connection.
    PgResult Run(const char* sql, std::initializer_list<PgParam> params = {});
    // A fixed script without parameters (the schema, BEGIN, COMMIT).
    void Exec(const char* sql);
    // Opens the connection again when the database let it go (a restart of the database).
    void EnsureOpen();

  private:
    void Reconnect();

    std::string url_;
    PGconn* conn_ = nullptr;
    std::unordered_map<const char*, std::string> prepared_;
};

class PgPool {
  public:
    PgPool(const std::string& url, int size);

    class Lease {
      public:
        Lease(PgPool& pool, PgConnection* conn) : pool_(pool), conn_(conn) {}
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease() { pool_.Release(conn_); }
        PgConnection& operator*() const { return *conn_; }
        PgConnection* operator->() const { return conn_; }

      private:
        PgPool& pool_;
        PgConnection* conn_;
    };

    Lease Acquire();

    // Runs `work` in one SERIALIZABLE transaction, again from the start when another
    // transaction (of this or another server) made it fail; answers what `work` answers.
    template <typename Work>
    auto InTransaction(Work&& work) -> decltype(work(std::declval<PgConnection&>())) {
        auto conn = Acquire();
        for (int attempt = 1;; ++attempt) {
            conn->Exec("BEGIN ISOLATION LEVEL SERIALIZABLE");
            try {
                if constexpr (std::is_void_v<decltype(work(*conn))>) {
                    work(*conn);
                    conn->Exec("COMMIT");
                    return;
                } else {
                    auto result = work(*conn);
                    conn->Exec("COMMIT");
                    return result;
                }
            } catch (const PgError& error) {
                RollBack(*conn);
                if (!error.retry || attempt >= kAttempts) throw;
            } catch (...) {
                RollBack(*conn);
                throw;
            }
        }
    }

  private:
    static constexpr int kAttempts = 50;
    static void RollBack(PgConnection& conn);
    void Release(PgConnection* conn);

    std::vector<std::unique_ptr<PgConnection>> all_;
    std::vector<PgConnection*> idle_;
    std::mutex mutex_;
    std::condition_variable available_;
};

}  // namespace qxs::store
