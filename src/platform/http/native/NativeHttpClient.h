#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/http/HttpClient.h"

namespace httplib {
class Client;
}

namespace platform {

// Requests through cpp-httplib on a few worker threads. Send queues the
// request and returns at once; a worker performs it and queues the answer,
// which Poll hands to its completion on the main thread. So the game's one
// thread never waits on the network.
class NativeHttpClient : public HttpClient {
  public:
    static constexpr int kDefaultWorkers = 4;

    explicit NativeHttpClient(int workers = kDefaultWorkers);
    // Stops the workers; requests still running are cut off and their
    // completions never run.
    ~NativeHttpClient() override;

    void Send(HttpRequest request, Completion done) override;
    void Poll() override;

    // Performs one request on the calling thread (what a worker does).
    static HttpResponse Perform(const HttpRequest& request);

  private:
    struct Job {
        HttpRequest request;
        Completion done;
    };
    struct Finished {
        HttpResponse response;
        Completion done;
    };

    void WorkerLoop();
    // `onConnect` sees the connection before it is used and null once it is
    // closed, so that shutdown can cut a request that is still running.
    static HttpResponse Perform(const HttpRequest& request,
                                const std::function<void(httplib::Client*)>& onConnect);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::vector<Finished> finished_;
    std::vector<httplib::Client*> active_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace platform
