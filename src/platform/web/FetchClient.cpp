/*
 * Sends requests through functions supplied by the page and matches answers to callbacks by a
 * numeric id. Send files the callback under a new id and starts the fetch; qx_web_fetch_done moves
 * it with its answer to the arrived list, and DeliverCompleted later runs it. All of them share
 * one static state without a lock, so they belong on one thread.
 */
#include "platform/web/FetchClient.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <map>
#include <vector>

extern "C" {
void qx_web_fetch(int id, const char* method, const char* url, const char* contentType,
                  const char* body, int bodyLength, int timeoutMs);
char* qx_web_origin();
}

namespace platform {
namespace {

struct Pending {
    FetchClient::Callback done;
};

struct FetchState {
    int nextId = 1;
    std::map<int, Pending> inFlight;
    std::vector<std::pair<Pending, HttpResponse>> arrived;
};

FetchState& state() {
    static FetchState s;
    return s;
}

bool IsAbsolute(const std::string& url) {
    // rfind with position 0 tests only the start of the string, and is case-sensitive.
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

}  // namespace

const std::string& FetchClient::baseAddress() {
    // Worked out on first use and then fixed, so the page's configuration has to be in place
    // before the first request.
    static const std::string base = [] {
        char* origin = qx_web_origin();
        std::string text = origin ? origin : "";
        // The string is released here with free, so the page must allocate it with malloc.
        std::free(origin);
        if (text.empty() || text.back() != '/') text += '/';
        return text;
    }();
    return base;
}

std::string FetchClient::Resolve(const std::string& url, const std::string& base) {
    if (IsAbsolute(url)) return url;
    std::string path = url;
    while (!path.empty() && path.front() == '/') path.erase(path.begin());
    return base + path;
}

void FetchClient::Send(const HttpRequest& request, Callback done) {
    FetchState& s = state();
    const int id = s.nextId++;
    // Stored before the fetch starts, so even an immediate answer finds its callback.
    s.inFlight[id] = Pending{std::move(done)};
    const std::string url = Resolve(request.url, baseAddress());
    qx_web_fetch(id, request.method.c_str(), url.c_str(), request.contentType.c_str(),
                 request.body.data(), static_cast<int>(request.body.size()), request.timeoutMs);
}

void FetchClient::DeliverCompleted() {
    FetchState& s = state();
    // A callback may send the next request; it is delivered on a later call.
    std::vector<std::pair<Pending, HttpResponse>> ready;
    ready.swap(s.arrived);
    for (auto& [pending, response] : ready)
        if (pending.done) pending.done(response);
}

int FetchClient::pendingCount() {
    // Counts answers still waiting for delivery too, but not a batch DeliverCompleted has already
    // taken.
    return static_cast<int>(state().inFlight.size() + state().arrived.size());
}

}  // namespace platform

extern "C" EMSCRIPTEN_KEEPALIVE void qx_web_fetch_done(int id, int status, const char* body,
                                                       int length, const char* error) {
    auto& s = platform::state();
    auto it = s.inFlight.find(id);
    // An unknown id, or a second answer for the same one, is ignored.
    if (it == s.inFlight.end()) return;
    platform::HttpResponse response;
    response.status = status;
    if (body && length > 0) response.body.assign(body, static_cast<size_t>(length));
    if (error) response.error = error;
    s.arrived.emplace_back(std::move(it->second), std::move(response));
    s.inFlight.erase(it);
}
