/*
 * A single epoll loop moves each client socket through Reading, Working and Writing, then either
 * back to Reading or on to Draining and closed. OnReadable gathers bytes until Dispatch can cut
 * out one whole request and queue it on a thread pool. The pool thread leaves its result in
 * finished_ and signals the eventfd, and Deliver, back on the loop thread, starts sending it.
 * Connections belong to the loop thread and need no lock; results cross over under finishedMutex_.
 * Bind has to succeed before Run.
 */
#include "http/ConnectionLoop.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "http/Envelope.h"
#include "http/RequestFrame.h"

namespace qxs::http {
namespace {

constexpr int kListenBacklog = 1024;
constexpr size_t kReadChunk = 16 * 1024;
// Serves both as the epoll_wait timeout and as the least time between two deadline sweeps, so a
// deadline is noticed within roughly this long even without traffic.
constexpr int kSweepMs = 50;
constexpr auto kDrainTime = std::chrono::seconds(2);
// How long a stopping server waits for the requests it took to be answered.
constexpr auto kShutdownGrace = std::chrono::seconds(10);
// Enough for a whole request at its caps; a client sending more before its answer
// (pipelining) waits until the buffer drains.
constexpr size_t kMaxBuffered = RequestFrame::kMaxHeadBytes + RequestFrame::kMaxBodyBytes;

const char* ReasonPhrase(int status) {
    switch (status) {
        case 400: return "Bad Request";
        case 408: return "Request Timeout";
        case 411: return "Length Required";
        case 413: return "Payload Too Large";
        case 415: return "Unsupported Media Type";
        case 431: return "Request Header Fields Too Large";
        // Covers 503, which the loop itself sends, and any status not listed above.
        default: return "Service Unavailable";
    }
}

// The loop's own answers, before any handler: an envelope, and the connection ends.
std::string Refusal(int status, const std::string& reason) {
    const std::string body = ErrorEnvelope(status, reason).dump();
    std::string text = "HTTP/1.1 " + std::to_string(status) + " " + ReasonPhrase(status) + "\r\n";
    if (status == 503) text += "Retry-After: 1\r\n";
    text += "Content-Type: application/json; charset=utf-8\r\nConnection: close\r\n";
    // The length counts bytes, not characters: Korean text takes three bytes per syllable in
    // UTF-8, and the client relies on this number to find the end of the body.
    text += "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    return text;
}

// Returns the numeric address as text and the port, in host byte order, through `port`. Bind uses
// it on the server's own address too, just for the port.
std::string PeerAddress(const sockaddr_storage& peer, int& port) {
    char text[INET6_ADDRSTRLEN] = {};
    if (peer.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(peer);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    } else {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(peer);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    }
    return text;
}

// Bytes the client sent that the loop has not read yet.
bool HasUnreadBytes(int fd) {
    char byte = 0;
    // MSG_PEEK leaves the byte in the socket for the next real read. A closed peer (0) and an
    // empty socket (-1) both count as nothing unread.
    return ::recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
}

}  // namespace

struct ConnectionLoop::Connection {
    enum class State { Reading, Working, Writing, Draining };
    int fd = -1;
    // Tells this connection from an earlier one that had the same descriptor number, since the
    // kernel reuses numbers once they are closed.
    uint64_t generation = 0;
    std::string address;
    int port = 0;
    State state = State::Reading;
    // Says whether the deadline of the current request is already running, so that later bytes of
    // a slow request do not push it back.
    bool requestStarted = false;
    bool closeAfterWrite = false;
    // The request being read: where to look on for its head's end, and once the head is
    // in, the request's whole length (a slow client does not make the loop rescan).
    size_t headSearchFrom = 0;
    // 0 means the head has not been accepted yet; Dispatch calls ReadHead only in that case.
    size_t requestLength = 0;
    size_t served = 0;
    // Its meaning follows the state: arrival of a request or idle time in Reading, sending in
    // Writing, the last wait in Draining. It is ignored in Working.
    Clock::time_point deadline;
    std::string input;
    std::string output;
    size_t sent = 0;
};

// Creating either descriptor can fail here without a report; Run checks both and returns false.
ConnectionLoop::ConnectionLoop(Limits limits, size_t workers, Handler handler)
    : limits_(std::move(limits)),
      handler_(std::move(handler)),
      workerCount_(workers),
      epollFd_(epoll_create1(EPOLL_CLOEXEC)),
      wakeFd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

ConnectionLoop::~ConnectionLoop() {
    // Comes before closing epollFd_, because Close still removes each socket from the epoll set.
    CloseAll();
    if (listenFd_ >= 0) ::close(listenFd_);
    if (epollFd_ >= 0) ::close(epollFd_);
    if (wakeFd_ >= 0) ::close(wakeFd_);
}

int ConnectionLoop::Bind(const std::string& host, int port, std::string& error) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0 || !found) {
        error = "unknown address " + host;
        return -1;
    }
    // Non-blocking, because AcceptAll keeps accepting until the call fails; on a blocking socket
    // the loop would hang there once the backlog is empty.
    const int fd = ::socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // SO_REUSEADDR only lets a restart bind past connections in TIME_WAIT; without
    // SO_REUSEPORT a second server on the same port fails here instead of sharing it.
    const int yes = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    const bool bound = fd >= 0 && ::bind(fd, found->ai_addr, found->ai_addrlen) == 0 &&
                       ::listen(fd, kListenBacklog) == 0;
    freeaddrinfo(found);
    if (!bound) {
        error = errno == EADDRINUSE ? "the port is already in use" : std::strerror(errno);
        if (fd >= 0) ::close(fd);
        return -1;
    }
    sockaddr_storage local{};
    socklen_t length = sizeof local;
    // With port 0 the kernel picks the port at bind time, so the real number has to be read back
    // from the socket.
    getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length);
    int boundPort = 0;
    PeerAddress(local, boundPort);
    listenFd_ = fd;
    return boundPort;
}

bool ConnectionLoop::Run() {
    if (listenFd_ < 0 || epollFd_ < 0 || wakeFd_ < 0) return false;
    epoll_event listenEvent{EPOLLIN, {.fd = listenFd_}};
    epoll_event wakeEvent{EPOLLIN, {.fd = wakeFd_}};
    epoll_ctl(epollFd_, EPOLL_CTL_ADD, listenFd_, &listenEvent);
    epoll_ctl(epollFd_, EPOLL_CTL_ADD, wakeFd_, &wakeEvent);
    workers_ = std::make_unique<httplib::ThreadPool>(workerCount_);
    slowLane_ = std::make_unique<httplib::ThreadPool>(limits_.slowLaneWorkers);

    epoll_event events[256];
    while (!ShutDown()) {
        if (stopping_ && !shuttingDown_) BeginShutdown();
        // The timeout lets ExpireDeadlines run when no socket is active. An interrupted wait
        // returns -1, which skips the event loop below and does no harm.
        const int count = epoll_wait(epollFd_, events, 256, kSweepMs);
        for (int i = 0; i < count; ++i) {
            const int fd = events[i].data.fd;
            if (fd == listenFd_) {
                AcceptAll();
            } else if (fd == wakeFd_) {
                uint64_t ignored = 0;
                // Reading resets the eventfd counter, so many finished requests can share one
                // wake-up. It must precede Deliver: a result queued after the swap then signals
                // again, whereas reading afterwards could swallow its signal.
                [[maybe_unused]] auto n = ::read(wakeFd_, &ignored, sizeof ignored);
                // Connections are looked up anew for every event, since an earlier event of the
                // same batch, such as this delivery, may have closed one.
                Deliver();
            } else if (auto it = connections_.find(fd); it != connections_.end()) {
                Connection& c = *it->second;
                if (events[i].events & (EPOLLERR | EPOLLHUP)) {
                    // This can happen while a worker still serves the request; Deliver later finds
                    // no matching connection and drops the answer.
                    Close(fd);
                } else if (c.state == Connection::State::Reading) {
                    OnReadable(c);
                } else if (c.state == Connection::State::Writing) {
                    OnWritable(c);
                } else if (c.state == Connection::State::Draining) {
                    Discard(c);
                }
            }
        }
        ExpireDeadlines();
    }
    // Queued tasks use this object, so both pools finish and join their threads before Run returns
    // and the owner may destroy it. Answers produced this late are not sent.
    workers_->shutdown();
    slowLane_->shutdown();
    CloseAll();
    return true;
}

// A stopping server takes no new connections and lets its idle ones go, but answers every
// request it already read (or is reading) before it ends, for a bounded while.
void ConnectionLoop::BeginShutdown() {
    shuttingDown_ = true;
    shutdownDeadline_ = Clock::now() + kShutdownGrace;
    epoll_ctl(epollFd_, EPOLL_CTL_DEL, listenFd_, nullptr);
    ::close(listenFd_);
    // Keeps the destructor from closing the number again and ExpireDeadlines from re-arming it.
    listenFd_ = -1;
    // Collected first and closed afterwards, because Close erases from the map being iterated.
    std::vector<int> idle;
    for (auto& [fd, c] : connections_)
        if (c->state == Connection::State::Reading && c->input.empty() && !HasUnreadBytes(fd))
            idle.push_back(fd);
    for (int fd : idle) Close(fd);
}

bool ConnectionLoop::ShutDown() const {
    // Connections in Working are still in the map, so the loop goes on until their answers are out
    // or the grace time is over.
    return shuttingDown_ && (connections_.empty() || Clock::now() >= shutdownDeadline_);
}

void ConnectionLoop::Stop() {
    // Set before the eventfd is written, so the loop that wakes up sees the flag at its next pass.
    stopping_ = true;
    if (wakeFd_ >= 0) {
        const uint64_t one = 1;
        [[maybe_unused]] auto n = ::write(wakeFd_, &one, sizeof one);
    }
}

void ConnectionLoop::AcceptAll() {
    // Takes everything in the backlog for one event. The usual way out is EAGAIN, when nobody is
    // left waiting.
    for (;;) {
        sockaddr_storage peer{};
        socklen_t length = sizeof peer;
        const int fd = accept4(listenFd_, reinterpret_cast<sockaddr*>(&peer), &length,
                               SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            // Out of descriptors: the rest wait in the backlog; accepting resumes at the next
            // sweep rather than spinning on a listening socket that stays readable.
            if (errno == EMFILE || errno == ENFILE) {
                epoll_event paused{0, {.fd = listenFd_}};
                epoll_ctl(epollFd_, EPOLL_CTL_MOD, listenFd_, &paused);
                acceptPaused_ = true;
            }
            return;
        }
        int port = 0;
        Admit(fd, PeerAddress(peer, port), port);
    }
}

void ConnectionLoop::Admit(int fd, const std::string& address, int port) {
    // The exemption lifts the per-address cap alone; the total cap still applies. The comparison
    // is on text, so the setting must be spelled as inet_ntop prints the address.
    const bool exempt = !limits_.exemptAddress.empty() && address == limits_.exemptAddress;
    size_t& fromAddress = perAddress_[address];
    if (connections_.size() >= limits_.maxConnections ||
        (!exempt && fromAddress >= limits_.perAddress)) {
        // The lookup above created an entry for a new address; a refused one must not leave it
        // behind, or the map would grow with every stranger turned away.
        if (fromAddress == 0) perAddress_.erase(address);
        const std::string text = Refusal(503, "too many connections");
        [[maybe_unused]] auto n = ::send(fd, text.data(), text.size(), MSG_NOSIGNAL);
        ::close(fd);
        return;
    }
    ++fromAddress;
    const int yes = 1;
    // Answers are small: without this, Nagle's algorithm holds each one back until the
    // client's delayed acknowledgement.
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    auto c = std::make_unique<Connection>();
    c->fd = fd;
    c->generation = nextGeneration_++;
    c->address = address;
    c->port = port;
    c->deadline = Clock::now() + limits_.firstRequestDeadline;
    // Marks the request as begun at the accept, so the first byte does not restart the clock and a
    // client cannot gain time by staying silent first.
    c->requestStarted = true;
    epoll_event event{EPOLLIN, {.fd = fd}};
    // Epoll is level-triggered here, so bytes that arrived before this registration are still
    // reported.
    epoll_ctl(epollFd_, EPOLL_CTL_ADD, fd, &event);
    connections_[fd] = std::move(c);
}

void ConnectionLoop::OnReadable(Connection& c) {
    char chunk[kReadChunk];
    while (c.input.size() < kMaxBuffered) {
        const ssize_t n = ::recv(c.fd, chunk, sizeof chunk, 0);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
            // Close destroys the Connection that `c` refers to, so nothing may touch it
            // afterwards. The same holds after Dispatch, SendAndClose and OnWritable, which can
            // end in Close.
            Close(c.fd);
            return;
        }
        if (n < 0) break;
        if (!c.requestStarted) {
            c.requestStarted = true;
            c.deadline = Clock::now() + limits_.requestDeadline;
        }
        c.input.append(chunk, static_cast<size_t>(n));
    }
    Dispatch(c);
}

// Decides the request's length once its head is in; false while it is not, or when the
// request was refused (the connection is closing then).
bool ConnectionLoop::ReadHead(Connection& c) {
    const size_t headEnd = c.input.find("\r\n\r\n", c.headSearchFrom);
    if (headEnd == std::string::npos && c.input.size() <= RequestFrame::kMaxHeadBytes) {
        // Steps back three bytes because the four-byte end mark may be split between reads. With
        // 100 bytes held, the next search starts at 97, so a mark whose last byte arrives at index
        // 100 is found.
        c.headSearchFrom = c.input.size() < 3 ? 0 : c.input.size() - 3;
        return false;
    }
    const RequestFrame frame = RequestFrame::Scan(c.input);
    if (frame.state == RequestFrame::State::Refused) {
        SendAndClose(c, Refusal(frame.status, frame.reason));
        return false;
    }
    c.requestLength = frame.length;
    // Clients that ask (curl, for bodies over 1 KiB) wait for this before the body.
    if (frame.state == RequestFrame::State::Incomplete && frame.expectsContinue) {
        constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
        [[maybe_unused]] auto n = ::send(c.fd, kContinue.data(), kContinue.size(), MSG_NOSIGNAL);
    }
    return true;
}

void ConnectionLoop::Dispatch(Connection& c) {
    if (c.input.empty()) return;
    if (c.requestLength == 0 && !ReadHead(c)) return;
    if (c.input.size() < c.requestLength) return;

    std::string request = c.input.substr(0, c.requestLength);
    // Bytes beyond this request stay in the buffer as the start of the next one, and the two
    // fields below are reset to match.
    c.input.erase(0, c.requestLength);
    c.headSearchFrom = 0;
    c.requestLength = 0;
    const bool slow = InSlowLane(request);
    // The count covers requests running and queued; with the default limits, 8 workers and 24
    // places, a request is refused while 32 are in the lane.
    if (slow && slowLaneBusy_ >= limits_.slowLaneWorkers + limits_.slowLaneQueue) {
        SendAndClose(c, Refusal(503, "잠시 후 다시 시도해 주세요"));
        return;
    }
    c.state = Connection::State::Working;
    // Without this, pipelined bytes left in the socket would keep waking the level-triggered loop
    // while the worker is busy.
    Watch(c, 0);  // hang-ups are still reported
    // With a limit of 100 the hundredth request is told it is the last; so is every request
    // dispatched during shutdown.
    const bool last = ++c.served >= limits_.requestsPerConnection || shuttingDown_;
    if (slow) ++slowLaneBusy_;
    (slow ? slowLane_ : workers_)->enqueue([this, fd = c.fd, generation = c.generation,
                                            address = c.address, port = c.port, last, slow,
                                            request = std::move(request)] {
        // The task holds copies and no reference to the Connection, which may be closed before the
        // handler returns.
        Finished done{fd, generation, handler_(request, address, port, last)};
        if (slow) --slowLaneBusy_;
        {
            std::lock_guard lock(finishedMutex_);
            finished_.push_back(std::move(done));
        }
        const uint64_t one = 1;
        [[maybe_unused]] auto n = ::write(wakeFd_, &one, sizeof one);
    });
}

bool ConnectionLoop::InSlowLane(const std::string& request) const {
    // For "POST /a/b?x=1 HTTP/1.1" start is 5 and end is 9, giving "/a/b"; the query does not
    // affect the match.
    const size_t start = request.find(' ') + 1;
    const size_t end = request.find_first_of(" ?", start);
    const std::string_view path = std::string_view(request).substr(start, end - start);
    for (const auto& slowPath : limits_.slowLanePaths)
        if (path == slowPath) return true;
    return false;
}

void ConnectionLoop::Deliver() {
    std::vector<Finished> finished;
    {
        std::lock_guard lock(finishedMutex_);
        // Swapping keeps the lock short, so workers can post new results while these are being
        // sent.
        finished.swap(finished_);
    }
    for (Finished& done : finished) {
        auto it = connections_.find(done.fd);
        // The client may have gone, and its descriptor been reused, while it was served.
        if (it == connections_.end() || it->second->generation != done.generation) continue;
        Connection& c = *it->second;
        c.output = std::move(done.exchange.response);
        c.sent = 0;
        c.closeAfterWrite = done.exchange.closeAfter;
        c.state = Connection::State::Writing;
        c.deadline = Clock::now() + limits_.writeDeadline;
        Watch(c, EPOLLOUT);
        // Tries to send at once, as the socket usually has room; EPOLLOUT matters when part of the
        // answer is left over.
        OnWritable(c);
    }
}

void ConnectionLoop::OnWritable(Connection& c) {
    while (c.sent < c.output.size()) {
        const ssize_t n =
            ::send(c.fd, c.output.data() + c.sent, c.output.size() - c.sent, MSG_NOSIGNAL);
        // Not an error: `sent` remembers the progress and the next EPOLLOUT continues from there.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
        if (n <= 0) {
            Close(c.fd);
            return;
        }
        c.sent += static_cast<size_t>(n);
    }
    if (c.closeAfterWrite) {
        Drain(c);
        return;
    }
    StartReading(c);
}

// Closing with unread input would reset the connection and could destroy the answer
// before the client reads it, so the write side closes first and what still arrives
// is read and dropped, for a short while.
void ConnectionLoop::Drain(Connection& c) {
    ::shutdown(c.fd, SHUT_WR);
    c.input.clear();
    c.output.clear();
    c.state = Connection::State::Draining;
    c.deadline = Clock::now() + kDrainTime;
    Watch(c, EPOLLIN);
}

void ConnectionLoop::Discard(Connection& c) {
    char chunk[kReadChunk];
    for (;;) {
        const ssize_t n = ::recv(c.fd, chunk, sizeof chunk, 0);
        if (n > 0) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
        // Reached when the client has closed its side or the read failed; a client that does
        // neither is closed by the drain deadline.
        Close(c.fd);
        return;
    }
}

void ConnectionLoop::StartReading(Connection& c) {
    if (shuttingDown_ && c.input.empty() && !HasUnreadBytes(c.fd)) {
        Close(c.fd);
        return;
    }
    c.output.clear();
    c.state = Connection::State::Reading;
    c.requestStarted = !c.input.empty();
    // Leftover pipelined bytes count as a begun request and get the request deadline; an empty
    // buffer gets the idle one.
    c.deadline = Clock::now() + (c.requestStarted ? limits_.requestDeadline : limits_.keepAliveIdle);
    Watch(c, EPOLLIN);
    // A whole request may already be in the buffer, and epoll reports only bytes still in the
    // socket, so it would otherwise wait for the client to send more.
    Dispatch(c);
}

void ConnectionLoop::SendAndClose(Connection& c, std::string response) {
    c.input.clear();
    c.output = std::move(response);
    c.sent = 0;
    c.closeAfterWrite = true;
    c.state = Connection::State::Writing;
    c.deadline = Clock::now() + limits_.writeDeadline;
    Watch(c, EPOLLOUT);
    OnWritable(c);
}

void ConnectionLoop::ExpireDeadlines() {
    const auto now = Clock::now();
    if (now < nextSweep_) return;
    nextSweep_ = now + std::chrono::milliseconds(kSweepMs);
    if (acceptPaused_ && listenFd_ >= 0) {
        epoll_event listening{EPOLLIN, {.fd = listenFd_}};
        epoll_ctl(epollFd_, EPOLL_CTL_MOD, listenFd_, &listening);
        acceptPaused_ = false;
    }
    std::vector<int> late;
    // Working is left out, so the loop puts no time limit on a handler. A partly received request
    // gets a 408 with a fresh write deadline; other late connections are closed without a word.
    for (auto& [fd, c] : connections_)
        if (c->state != Connection::State::Working && c->deadline < now) late.push_back(fd);
    for (int fd : late) {
        Connection& c = *connections_.at(fd);
        if (c.state == Connection::State::Reading && !c.input.empty())
            SendAndClose(c, Refusal(408, "the request took too long to arrive"));
        else
            Close(fd);
    }
}

void ConnectionLoop::Watch(Connection& c, uint32_t events) {
    epoll_event event{events, {.fd = c.fd}};
    epoll_ctl(epollFd_, EPOLL_CTL_MOD, c.fd, &event);
}

void ConnectionLoop::Close(int fd) {
    auto it = connections_.find(fd);
    if (it == connections_.end()) return;
    auto counted = perAddress_.find(it->second->address);
    // Dropping the entry at zero keeps the map down to addresses that have a connection open.
    if (counted != perAddress_.end() && --counted->second == 0) perAddress_.erase(counted);
    epoll_ctl(epollFd_, EPOLL_CTL_DEL, fd, nullptr);
    ::close(fd);
    connections_.erase(it);
}

void ConnectionLoop::CloseAll() {
    while (!connections_.empty()) Close(connections_.begin()->first);
}

}  // namespace qxs::http
