#pragma once

#include <httplib.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace qxs::http {

using nlohmann::json;

// The HTTP front: envelopes, error statuses, body caps and the routes' registration.
// A handler returns the "resultData" of a successful answer or throws; whatever it throws
// becomes an envelope with a 4xx or 5xx status, never a dropped connection.
class ApiServer {
  public:
    using JsonHandler = std::function<json(const httplib::Request&)>;
    struct Raw {
        std::string contentType;
        std::string body;
    };
    using RawHandler = std::function<Raw(const httplib::Request&)>;

    static constexpr size_t kMaxBodyBytes = 64 * 1024;
    // httplib gives each open connection a worker thread of its own for as long as the
    // connection is kept alive, idle or not. With only as many workers as cores, a dozen
    // phones that went quiet after their last request made everyone else wait for the
    // keep-alive timeout, 5 s a round. So: many workers (threads mostly sleep on sockets or
    // the database pool) and a short keep-alive that still covers a client's burst of calls.
    static constexpr size_t kWorkerThreads = 128;
    static constexpr time_t kKeepAliveSeconds = 2;
    // Requests a connection may carry before it is closed; reconnecting after every fifth
    // (httplib's default) costs a handshake and, in bursts, a full accept queue.
    static constexpr size_t kKeepAliveRequests = 100;
    // httplib listens with a queue of 5 pending connections; a burst of new clients beyond
    // that sees its handshakes dropped and retried a second later.
    static constexpr int kListenBacklog = 1024;

    ApiServer();

    void Get(const std::string& path, JsonHandler handler);
    void Post(const std::string& path, JsonHandler handler);
    // For answers that are not envelopes (files) or are cached as finished text.
    void GetRaw(const std::string& path, RawHandler handler);
    // Serves a folder (the web client) under "/"; false when it does not exist.
    bool ServeFolder(const std::string& folder);

    // Binds to the address; port 0 picks a free one. Answers the port, or -1.
    int Bind(const std::string& host, int port);
    // Serves until Stop(); false when it could not.
    bool Listen();
    void Stop();

  private:
    httplib::Server::Handler Wrap(JsonHandler handler);

    httplib::Server server_;
    int listeningSocket_ = -1;
};

}  // namespace qxs::http
