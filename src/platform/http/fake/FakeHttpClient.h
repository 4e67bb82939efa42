#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/http/HttpClient.h"

namespace platform {

// A scripted web service for tests. Routes answer by method and path (the
// address without its base and query, e.g. "v1/qx/user-info"); the route added
// last wins, so a test can override one answer. An unrouted request gets a 404.
// Requests are answered on the next Poll, or stay pending while `hold` is set.
class FakeHttpClient : public HttpClient {
  public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    void On(const std::string& method, const std::string& path, Handler handler);
    // A successful answer with this body.
    void Answer(const std::string& method, const std::string& path, std::string body);
    // A failed request of the given kind.
    void Fail(const std::string& method, const std::string& path, HttpResult result,
              int status = 0);

    void Send(HttpRequest request, Completion done) override;
    void Poll() override;

    // Every request sent so far, in order.
    std::vector<HttpRequest> sent;
    bool hold = false;
    std::size_t pendingCount() const { return pending_.size(); }
    // How many requests went to `path`.
    int CountSent(const std::string& path) const;

    // The path of an address: after the authority, without the leading "/" and the query.
    static std::string PathOf(const std::string& url);
    // The value of `key` in the address's query, URL-decoded ("" when absent).
    static std::string QueryValue(const std::string& url, const std::string& key);
    static HttpResponse Ok(std::string body);

  private:
    struct Route {
        std::string method;
        std::string path;
        Handler handler;
    };
    struct Pending {
        HttpRequest request;
        Completion done;
    };
    HttpResponse Respond(const HttpRequest& request) const;

    std::vector<Route> routes_;
    std::vector<Pending> pending_;
};

}  // namespace platform
