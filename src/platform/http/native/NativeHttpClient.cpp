/*
 * Runs HTTP requests on worker threads and hands the answers back to whichever thread calls Poll.
 * A request goes from Send into jobs_, through a worker's Perform, into finished_, and out to its
 * completion in Poll. One mutex guards both queues, the list of open connections and the stopping
 * flag, and it is released while the network or a completion runs. With several workers, answers
 * come back in the order they finish, which may differ from the order sent.
 */
#include "platform/http/native/NativeHttpClient.h"

#include <httplib.h>

#include <algorithm>
#include <csignal>
#include <optional>
#include <utility>

namespace platform {

namespace {

struct SplitUrl {
    std::string schemeHostPort;  // "http://127.0.0.1:8080"
    std::string pathAndQuery;    // "/v1/qx/user-info?userId=..."
};

// Splits an absolute address after its authority; nothing for anything else.
std::optional<SplitUrl> Split(const std::string& url) {
    const auto schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos || schemeEnd == 0) return std::nullopt;
    const auto pathStart = url.find_first_of("/?", schemeEnd + 3);
    if (pathStart == schemeEnd + 3) return std::nullopt;  // no host
    SplitUrl split;
    split.schemeHostPort = url.substr(0, pathStart);
    split.pathAndQuery = pathStart == std::string::npos ? "/" : url.substr(pathStart);
    if (split.pathAndQuery.front() == '?') split.pathAndQuery = "/" + split.pathAndQuery;
    return split;
}

HttpResponse Failure(HttpResult result, std::string error, int status = 0) {
    HttpResponse response;
    response.result = result;
    response.error = std::move(error);
    response.status = status;
    return response;
}

}  // namespace

NativeHttpClient::NativeHttpClient(int workers) {
    // Debian's httplib sends without MSG_NOSIGNAL. It checks that the peer is
    // still there before each write, but a server closing the connection just
    // after that check would end the whole game with SIGPIPE, where that one
    // request should simply fail.
    std::signal(SIGPIPE, SIG_IGN);
    for (int i = 0; i < workers; ++i) workers_.emplace_back([this] { WorkerLoop(); });
}

NativeHttpClient::~NativeHttpClient() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
        // Stopping under the lock keeps these pointers valid, since a worker must take the same
        // lock to remove its connection before destroying it. The joins come after the lock is
        // released, because the workers need it to finish.
        for (auto* connection : active_) connection->stop();
    }
    wake_.notify_all();
    for (auto& worker : workers_) worker.join();
}

void NativeHttpClient::Send(HttpRequest request, Completion done) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({std::move(request), std::move(done)});
    }
    wake_.notify_one();
}

void NativeHttpClient::Poll() {
    std::vector<Finished> ready;
    {
        std::lock_guard lock(mutex_);
        // Taking the whole batch at once means that answers arriving while completions run wait
        // for the next Poll.
        ready.swap(finished_);
    }
    // Outside the lock: a completion may send the next request.
    for (auto& item : ready) item.done(std::move(item.response));
}

void NativeHttpClient::WorkerLoop() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            // The condition is tested before sleeping too, so a job queued while every worker was
            // busy is still picked up.
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        httplib::Client* connection = nullptr;
        HttpResponse response = Perform(job.request, [&](httplib::Client* opened) {
            std::lock_guard lock(mutex_);
            if (opened) {
                connection = opened;
                active_.push_back(connection);
                if (stopping_) connection->stop();
            } else {
                // The closing call passes null, so the pointer remembered from the opening call
                // says which entry to drop.
                std::erase(active_, connection);
            }
        });
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        finished_.push_back({std::move(response), std::move(job.done)});
    }
}

HttpResponse NativeHttpClient::Perform(const HttpRequest& request) {
    // This connection is never registered, so shutdown cannot cut it.
    return Perform(request, [](httplib::Client*) {});
}

HttpResponse NativeHttpClient::Perform(const HttpRequest& request,
                                       const std::function<void(httplib::Client*)>& onConnect) {
    auto split = Split(request.url);
    if (!split) return Failure(HttpResult::ConnectionError, "malformed address");
    httplib::Client client(split->schemeHostPort);
    if (!client.is_valid()) return Failure(HttpResult::ConnectionError, "unsupported address");
    onConnect(&client);
    // Unregisters the connection before it goes away, whichever way we return.
    struct Closing {
        const std::function<void(httplib::Client*)>& notify;
        // Locals are destroyed in reverse order, so this runs while the client declared above
        // still exists. Declared before the client, it would leave a dangling pointer in active_
        // for a moment.
        ~Closing() { notify(nullptr); }
    } closing{onConnect};

    httplib::Headers headers;
    for (const auto& [name, value] : request.headers) headers.emplace(name, value);
    httplib::Result result{nullptr, httplib::Error::Unknown};
    if (request.method == "POST") {
        result =
            client.Post(split->pathAndQuery.c_str(), headers, request.body,
                        request.contentType.empty() ? "text/plain" : request.contentType.c_str());
    } else if (request.method == "GET") {
        result = client.Get(split->pathAndQuery.c_str(), headers);
    } else {
        return Failure(HttpResult::ConnectionError, "unsupported method " + request.method);
    }
    // An empty result means no usable answer came; an error status still yields a result and is
    // sorted out below.
    if (!result) return Failure(HttpResult::ConnectionError, httplib::to_string(result.error()));

    const int status = result->status;
    // Redirects are not followed by default, so a 302 also ends here, as a ProtocolError with
    // status 302 and the text "HTTP/1.1 302".
    if (status < 200 || status >= 300) {
        // The body of a failed request is not read.
        return Failure(HttpResult::ProtocolError, "HTTP/1.1 " + std::to_string(status), status);
    }
    HttpResponse response;
    response.result = HttpResult::Success;
    response.status = status;
    response.body = std::move(result->body);
    for (const auto& [name, value] : result->headers) response.headers.emplace_back(name, value);
    return response;
}

}  // namespace platform
