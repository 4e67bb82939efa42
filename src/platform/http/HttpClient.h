#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// How a request ended. The values are the request states the game keeps
// (NetworkRoutine): 1 success, 0 still running, 2..4 the kinds of failure.
enum class HttpResult : int {
    InProgress = 0,
    Success = 1,
    ConnectionError = 2,     // no answer: address, network or connection failure
    ProtocolError = 3,       // the server answered with an error status
    DataProcessingError = 4  // the answer arrived but could not be read
};

// Header names and values in order; names compare without case.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;
// The value of the first header of that name, "" when there is none.
std::string HeaderValue(const HttpHeaders& headers, const std::string& name);

struct HttpRequest {
    std::string method = "GET";  // "GET" or "POST"
    std::string url;             // the full address, query included
    std::string body;            // UTF-8; sent only with a POST
    std::string contentType;     // the "Content-Type" header of the body
    HttpHeaders headers;         // any further headers
};

struct HttpResponse {
    HttpResult result = HttpResult::ConnectionError;
    int status = 0;     // the HTTP status when the server answered
    std::string body;   // the answer's bytes (text, image or archive)
    std::string error;  // the transport's error text on failure
    HttpHeaders headers;  // of a successful answer
};

// The platform's web request service. A request never blocks the caller: Send
// hands it over and returns; the completion runs later on the main thread,
// from inside Poll, which the waiting routines call once per frame.
class HttpClient {
  public:
    using Completion = std::function<void(HttpResponse)>;

    virtual ~HttpClient() = default;
    // Starts the request. `done` is never called from inside Send.
    virtual void Send(HttpRequest request, Completion done) = 0;
    // Runs the completions of the requests that have ended (main thread only).
    virtual void Poll() = 0;
};

// The one HTTP service of the process. The entry points install the native
// (or web) client; without one every request fails as a connection error.
class Http {
  public:
    static HttpClient& client();
    static void Install(std::unique_ptr<HttpClient> client);
    static void ResetForTest();
};

}  // namespace platform
