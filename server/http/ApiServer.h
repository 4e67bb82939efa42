#pragma once

#include <httplib.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "http/ConnectionLoop.h"
#include "http/RequestEngine.h"

namespace qxs::http {

using nlohmann::json;

// The HTTP front: envelopes, error statuses, body caps and the routes' registration.
// A handler returns the "resultData" of a successful answer or throws; whatever it throws
// becomes an envelope with a 4xx or 5xx status, never a dropped connection.
class ApiServer {
  public:
    using JsonHandler = std::function<json(const httplib::Request&)>;
    // For the few answers that set a header or add to the envelope: returns the whole
    // envelope of a success.
    using ReplyingHandler = std::function<json(const httplib::Request&, httplib::Response&)>;
    struct Raw {
        std::string contentType;
        std::string body;
    };
    using RawHandler = std::function<Raw(const httplib::Request&)>;

    static constexpr size_t kMaxBodyBytes = 64 * 1024;
    // Workers only run handlers (ConnectionLoop reads and writes), but a handler may wait
    // on the database or a password hash, so there are many; each has a database connection.
    static constexpr size_t kWorkerThreads = 128;

    ApiServer();

    void Get(const std::string& path, JsonHandler handler);
    void Post(const std::string& path, JsonHandler handler);
    void PostReplying(const std::string& path, ReplyingHandler handler);
    // For answers that are not envelopes (files) or are cached as finished text.
    void GetRaw(const std::string& path, RawHandler handler);
    // Serves a folder (the web client) under "/"; false when it does not exist.
    bool ServeFolder(const std::string& folder);

    // Connections from this address carry many clients: it is not capped per address.
    void TrustProxy(const std::string& address) { limits_.exemptAddress = address; }
    // Paths whose handlers hash passwords: they get workers of their own.
    void RunInSlowLane(const std::string& path) { limits_.slowLanePaths.push_back(path); }
    // Binds to the address; port 0 picks a free one. Answers the port, or -1 with the
    // reason in `error`.
    int Bind(const std::string& host, int port, std::string& error);
    // Serves until Stop(); false when it could not.
    bool Listen();
    void Stop();

  private:
    httplib::Server::Handler Wrap(JsonHandler handler);

    RequestEngine server_;
    ConnectionLoop::Limits limits_;
    std::unique_ptr<ConnectionLoop> loop_;
};

}  // namespace qxs::http
