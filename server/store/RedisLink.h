#pragma once

#include <hiredis/hiredis.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A small pool of connections to one Redis server, shared by the server's workers. Every
// command goes out as an argument vector (binary safe: input never becomes command text).
// A connection that failed is opened again by the next command; a failure is thrown as
// RedisError so that the caller can fall back to the database.
namespace qxs::store {

class RedisError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Where Redis listens: `HOST:PORT`, or a Unix socket given as a path (`/run/redis.sock`)
// or as `unix:PATH`. A password, when the server wants one, comes from the environment
// (QX_REDIS_PASSWORD), never from the command line, and is never written anywhere.
struct RedisAddress {
    std::string host;
    int port = 0;
    std::string socketPath;  // set for a Unix socket
    std::string password;

    // None (and `error` filled) for a text that names no address.
    static std::optional<RedisAddress> Parse(const std::string& text, std::string& error);
    // For messages: the host and port or the socket, without the password.
    std::string Shown() const;
};

using RedisReply = std::unique_ptr<redisReply, void (*)(void*)>;

class RedisLink {
  public:
    RedisLink(RedisAddress address, int connections);
    ~RedisLink();
    RedisLink(const RedisLink&) = delete;
    RedisLink& operator=(const RedisLink&) = delete;

    // One connection, held for a sequence of commands (a WATCH ... EXEC needs that).
    class Session {
      public:
        Session(RedisLink& link, size_t slot) : link_(link), slot_(slot) {}
        Session(const Session&) = delete;
        Session& operator=(const Session&) = delete;
        ~Session() { link_.Release(slot_); }
        // Throws RedisError when Redis does not answer or answers with an error.
        RedisReply Command(const std::vector<std::string>& args);
        // Sends all the commands at once and reads their answers in order.
        std::vector<RedisReply> Pipeline(const std::vector<std::vector<std::string>>& commands);

      private:
        redisContext* Open();
        RedisReply Read(redisContext* context);

        RedisLink& link_;
        size_t slot_;
    };

    Session Take();
    RedisReply Command(const std::vector<std::string>& args) { return Take().Command(args); }

    const RedisAddress& address() const { return address_; }

  private:
    void Release(size_t slot);
    redisContext* Connect() const;
    void Drop(size_t slot);

    RedisAddress address_;
    std::vector<redisContext*> contexts_;
    std::vector<size_t> idle_;
    std::mutex mutex_;
    std::condition_variable available_;
};

}  // namespace qxs::store
