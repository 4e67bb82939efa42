/*
 * Carries requests to the page's fetch and brings answers, headers included, back to their
 * completions. Send registers the completion under an id before calling out, qx_web_fetch_done
 * converts the answer and queues it, and Poll runs what is queued. Arrival and delivery are
 * separate steps, so a completion runs from Poll and not from the page's call. The shared state is
 * static and has no lock, so every step must run on the same thread.
 */
#include "platform/web/FetchHttpClient.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

extern "C" {
void qx_web_fetch(int id, const char* method, const char* url, const char* contentType,
                  const char* headers, const char* body, int bodyLength, int timeoutMs);
char* qx_web_origin();
}

namespace platform {
namespace {

constexpr int kTimeoutMs = 20000;

// A request sits in inFlight until the page answers, then in arrived until Poll takes it.
struct FetchState {
    int nextId = 1;
    std::map<int, HttpClient::Completion> inFlight;
    std::vector<std::pair<HttpClient::Completion, HttpResponse>> arrived;
};

FetchState& state() {
    static FetchState s;
    return s;
}

bool IsAbsolute(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

// What the game's request states make of an answer: no answer is a
// connection failure, an error status a protocol failure.
HttpResult ResultOf(int status) {
    if (status == 0) return HttpResult::ConnectionError;
    // 204 passes as success, while 304 and 404 are both protocol errors.
    if (status < 200 || status >= 300) return HttpResult::ProtocolError;
    return HttpResult::Success;
}

// Headers cross to the page as "name: value" lines.
std::string HeaderLines(const HttpHeaders& headers) {
    std::string lines;
    // A line break inside a name or value would split the entry, since "\n" is the only separator.
    for (const auto& [name, value] : headers) lines += name + ": " + value + "\n";
    return lines;
}

HttpHeaders ParseHeaderLines(const std::string& lines) {
    HttpHeaders headers;
    size_t start = 0;
    while (start < lines.size()) {
        size_t end = lines.find('\n', start);
        if (end == std::string::npos) end = lines.size();
        const std::string line = lines.substr(start, end - start);
        // The first ": " divides the line: in "Content-Type: text/html" it is at 12, so the name
        // is the first 12 characters and the value starts at 14. Lines without it are skipped, and
        // repeated names stay separate entries.
        const size_t colon = line.find(": ");
        if (colon != std::string::npos)
            headers.emplace_back(line.substr(0, colon), line.substr(colon + 2));
        start = end + 1;
    }
    return headers;
}

}  // namespace

const std::string& FetchHttpClient::baseAddress() {
    // Runs once, on the first call; a later change of the configured server has no effect.
    static const std::string base = [] {
        char* origin = qx_web_origin();
        std::string text = origin ? origin : "";
        // Ownership of the returned string passes to this function, and free accepts a null
        // pointer.
        std::free(origin);
        if (text.empty() || text.back() != '/') text += '/';
        return text;
    }();
    return base;
}

std::string FetchHttpClient::Resolve(const std::string& url, const std::string& base) {
    if (IsAbsolute(url)) return url;
    // Leading slashes go because the base already ends in one.
    std::string path = url;
    while (!path.empty() && path.front() == '/') path.erase(path.begin());
    return base + path;
}

void FetchHttpClient::Send(HttpRequest request, Completion done) {
    FetchState& s = state();
    const int id = s.nextId++;
    s.inFlight[id] = std::move(done);
    const std::string url = Resolve(request.url, baseAddress());
    // Only a POST carries its body, as on the other targets.
    const bool post = request.method == "POST";
    // The pointers lead to locals and temporaries that are gone when Send returns, so the page
    // must copy what it needs during this call. Other methods than POST pass an empty content type
    // and length 0.
    qx_web_fetch(id, request.method.c_str(), url.c_str(), post ? request.contentType.c_str() : "",
                 HeaderLines(request.headers).c_str(), request.body.data(),
                 post ? static_cast<int>(request.body.size()) : 0, kTimeoutMs);
}

void FetchHttpClient::Poll() {
    // A completion may send the next request; that one completes in a later poll.
    auto ready = std::exchange(state().arrived, {});
    // The batch was taken out of the shared state first, so completions that call Send cannot
    // disturb this loop.
    for (auto& [done, response] : ready)
        if (done) done(std::move(response));
}

int FetchHttpClient::pendingCount() {
    // Both lists count, so an answered request stays pending until Poll takes it.
    return static_cast<int>(state().inFlight.size() + state().arrived.size());
}

}  // namespace platform

// Called from the page's script; the keep-alive mark stops the linker from dropping a function no
// C++ code calls.
extern "C" EMSCRIPTEN_KEEPALIVE void qx_web_fetch_done(int id, int status, const char* body,
                                                       int length, const char* error,
                                                       const char* headers) {
    auto& s = platform::state();
    auto it = s.inFlight.find(id);
    // Each id is answered once: its entry is erased below, so a repeated call ends here.
    if (it == s.inFlight.end()) return;
    platform::HttpResponse response;
    response.status = status;
    response.result = platform::ResultOf(status);
    // body comes with an explicit length and may hold zero bytes, while error and headers are read
    // up to their terminating zero.
    if (body && length > 0) response.body.assign(body, static_cast<size_t>(length));
    if (error) response.error = error;
    if (headers) response.headers = platform::ParseHeaderLines(headers);
    // The completion is moved out before its map entry is erased, as the iterator is invalid
    // afterwards.
    s.arrived.emplace_back(std::move(it->second), std::move(response));
    s.inFlight.erase(it);
}
