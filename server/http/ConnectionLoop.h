#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "http/RequestEngine.h"

namespace qxs::http {

// One thread that owns every client connection (epoll): it accepts, reads each request
// until it is whole (RequestFrame decides where it ends and what is refused), and only
// then hands it to a worker; the answer comes back here to be written out. A slow or
// idle connection therefore costs its buffer and no worker. Deadlines bound how long a
// request may take to arrive and an answer to leave; connections are capped in total
// and per client address.
class ConnectionLoop {
  public:
    struct Limits {
        size_t maxConnections = 10000;
        size_t perAddress = 256;
        std::chrono::milliseconds requestDeadline{10000};  // from a request's first byte
        std::chrono::milliseconds firstRequestDeadline{10000};  // from the accept
        std::chrono::milliseconds keepAliveIdle{2000};
        std::chrono::milliseconds writeDeadline{10000};
        size_t requestsPerConnection = 100;
        std::string exemptAddress;  // a trusted proxy carries many clients
        // Requests for these paths (password hashing) run on workers of their own, so a
        // flood of them never takes the workers everyone else needs; beyond the lane's
        // workers and queue they are answered 503 with a retry hint at once.
        std::vector<std::string> slowLanePaths;
        size_t slowLaneWorkers = 8;
        size_t slowLaneQueue = 24;
    };
    using Handler = std::function<RequestEngine::Exchange(
        const std::string& request, const std::string& address, int port, bool last)>;

    ConnectionLoop(Limits limits, size_t workers, Handler handler);
    ~ConnectionLoop();

    // Opens the listening socket; port 0 picks a free one. Answers the port, or -1 with
    // the reason in `error` (a port in use is never shared with another server).
    int Bind(const std::string& host, int port, std::string& error);
    // Serves until Stop(); false when it could not start.
    bool Run();
    // From any thread: stops taking connections, answers the requests already taken (for
    // up to 10 s), then Run returns.
    void Stop();

  private:
    struct Connection;
    struct Finished {
        int fd;
        uint64_t generation;
        RequestEngine::Exchange exchange;
    };
    using Clock = std::chrono::steady_clock;

    void AcceptAll();
    void Admit(int fd, const std::string& address, int port);
    void OnReadable(Connection& c);
    void OnWritable(Connection& c);
    bool ReadHead(Connection& c);
    void Dispatch(Connection& c);
    void StartReading(Connection& c);
    void Drain(Connection& c);
    void Discard(Connection& c);
    void SendAndClose(Connection& c, std::string response);
    void Deliver();
    void ExpireDeadlines();
    void Watch(Connection& c, uint32_t events);
    void Close(int fd);
    void CloseAll();
    void BeginShutdown();
    bool ShutDown() const;

    Limits limits_;
    Handler handler_;
    bool InSlowLane(const std::string& request) const;

    std::unique_ptr<httplib::ThreadPool> workers_;
    std::unique_ptr<httplib::ThreadPool> slowLane_;
    std::atomic<size_t> slowLaneBusy_{0};
    size_t workerCount_;
    int listenFd_ = -1;
    int epollFd_ = -1;
    int wakeFd_ = -1;
    std::atomic<bool> stopping_{false};
    bool shuttingDown_ = false;
    Clock::time_point shutdownDeadline_;
    uint64_t nextGeneration_ = 1;
    Clock::time_point nextSweep_;
    bool acceptPaused_ = false;
    std::unordered_map<int, std::unique_ptr<Connection>> connections_;
    std::unordered_map<std::string, size_t> perAddress_;
    std::mutex finishedMutex_;
    std::vector<Finished> finished_;
};

}  // namespace qxs::http
