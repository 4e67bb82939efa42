/*
 * Shares a fixed number of connection slots between threads and opens each connection when its
 * slot is first used. Taking a session removes a slot from the idle list, and the session's
 * destructor puts it back. Every command runs through the pipeline, which queues the requests,
 * then reads one reply for each. The mutex guards the idle list alone; a slot's connection needs
 * no lock, since just the session holding the slot touches it. A broken connection is freed and
 * its slot set to null, which makes the next command connect again.
 */
#include "store/RedisLink.h"

#include <charconv>
#include <cstdlib>

namespace qxs::store {
namespace {

// A Redis that does not answer must not hold a request up: the database answers instead.
constexpr timeval kConnectTimeout{1, 0};
constexpr timeval kCommandTimeout{1, 0};

// The pointers lead into the caller's strings, so these must stay unchanged until hiredis has
// copied them into its output buffer. The separate lengths let an argument contain zero bytes.
std::vector<const char*> Pointers(const std::vector<std::string>& args,
                                  std::vector<size_t>& lengths) {
    std::vector<const char*> pointers;
    lengths.clear();
    for (const auto& arg : args) {
        pointers.push_back(arg.data());
        lengths.push_back(arg.size());
    }
    return pointers;
}

}  // namespace

std::optional<RedisAddress> RedisAddress::Parse(const std::string& text, std::string& error) {
    RedisAddress address;
    if (const char* password = std::getenv("QX_REDIS_PASSWORD")) address.password = password;
    if (text.rfind("unix:", 0) == 0) {
        address.socketPath = text.substr(5);
    } else if (!text.empty() && text[0] == '/') {
        address.socketPath = text;
    } else {
        // The last colon parts host from port, so "::1:6379" gives host "::1" and port 6379.
        const size_t colon = text.rfind(':');
        if (colon == std::string::npos || colon == 0) {
            error = "--redis wants HOST:PORT or the path of a Unix socket";
            return std::nullopt;
        }
        address.host = text.substr(0, colon);
        const char* first = text.data() + colon + 1;
        const char* last = text.data() + text.size();
        auto [end, ec] = std::from_chars(first, last, address.port);
        // Checking that parsing stopped at the very end refuses "6379x", which from_chars alone
        // would accept as 6379.
        if (ec != std::errc() || end != last || address.port < 1 || address.port > 65535) {
            error = "--redis wants a port from 1 to 65535";
            return std::nullopt;
        }
    }
    // Catches "unix:" with no path after it.
    if (address.socketPath.empty() && address.host.empty()) {
        error = "--redis wants HOST:PORT or the path of a Unix socket";
        return std::nullopt;
    }
    return address;
}

std::string RedisAddress::Shown() const {
    return socketPath.empty() ? host + ":" + std::to_string(port) : socketPath;
}

RedisLink::RedisLink(RedisAddress address, int connections)
    : address_(std::move(address)), contexts_(static_cast<size_t>(connections), nullptr) {
    for (size_t i = 0; i < contexts_.size(); ++i) idle_.push_back(i);
}

RedisLink::~RedisLink() {
    for (redisContext* context : contexts_)
        if (context) redisFree(context);
}

RedisLink::Session RedisLink::Take() {
    std::unique_lock lock(mutex_);
    // The wait has no time limit. A thread that already holds a session must not take another from
    // a pool of one, as it would wait for itself.
    available_.wait(lock, [&] { return !idle_.empty(); });
    // The slot returned last is taken first, so callers that come one at a time keep using one
    // open connection and the other slots stay unopened.
    const size_t slot = idle_.back();
    idle_.pop_back();
    return Session(*this, slot);
}

void RedisLink::Release(size_t slot) {
    {
        std::lock_guard lock(mutex_);
        idle_.push_back(slot);
    }
    available_.notify_one();
}

redisContext* RedisLink::Connect() const {
    redisContext* context =
        address_.socketPath.empty()
            ? redisConnectWithTimeout(address_.host.c_str(), address_.port, kConnectTimeout)
            : redisConnectUnixWithTimeout(address_.socketPath.c_str(), kConnectTimeout);
    if (!context) throw RedisError("cannot reach Redis at " + address_.Shown());
    if (context->err) {
        // The text lives inside the context, so it is copied before the context is freed.
        const std::string why = context->errstr;
        redisFree(context);
        throw RedisError("cannot reach Redis at " + address_.Shown() + ": " + why);
    }
    // Set before AUTH, so that the password exchange is bounded by the same timeout.
    redisSetTimeout(context, kCommandTimeout);
    if (!address_.password.empty()) {
        const char* argv[] = {"AUTH", address_.password.c_str()};
        const size_t lengths[] = {4, address_.password.size()};
        auto* reply = static_cast<redisReply*>(redisCommandArgv(context, 2, argv, lengths));
        const bool accepted = reply && reply->type != REDIS_REPLY_ERROR;
        if (reply) freeReplyObject(reply);
        if (!accepted) {
            redisFree(context);
            // The password itself is never part of a message.
            throw RedisError("Redis at " + address_.Shown() + " refused the password");
        }
    }
    return context;
}

// The null left behind is a signal: Open connects anew on it, and Pipeline reads it as the end of
// the connection.
void RedisLink::Drop(size_t slot) {
    if (contexts_[slot]) redisFree(contexts_[slot]);
    contexts_[slot] = nullptr;
}

redisContext* RedisLink::Session::Open() {
    redisContext*& context = link_.contexts_[slot_];
    if (!context) context = link_.Connect();
    return context;
}

RedisReply RedisLink::Session::Read(redisContext* context) {
    void* raw = nullptr;
    if (redisGetReply(context, &raw) != REDIS_OK || !raw) {
        const std::string why = context->errstr;
        // After a timeout the answer may still arrive, and on a kept connection it would be taken
        // for the next command's reply.
        link_.Drop(slot_);
        throw RedisError("Redis at " + link_.address_.Shown() + " did not answer: " + why);
    }
    RedisReply reply(static_cast<redisReply*>(raw), freeReplyObject);
    // An error reply leaves the connection in step, so unlike the failure above it does not drop
    // the slot here.
    if (reply->type == REDIS_REPLY_ERROR)
        throw RedisError("Redis refused a command: " + std::string(reply->str, reply->len));
    return reply;
}

RedisReply RedisLink::Session::Command(const std::vector<std::string>& args) {
    return std::move(Pipeline({args}).front());
}

std::vector<RedisReply> RedisLink::Session::Pipeline(
    const std::vector<std::vector<std::string>>& commands) {
    redisContext* context = Open();
    std::vector<size_t> lengths;
    for (const auto& args : commands) {
        auto pointers = Pointers(args, lengths);
        if (redisAppendCommandArgv(context, static_cast<int>(args.size()), pointers.data(),
                                   lengths.data()) != REDIS_OK) {
            link_.Drop(slot_);
            throw RedisError("cannot send to Redis at " + link_.address_.Shown());
        }
    }
    std::vector<RedisReply> replies;
    std::optional<RedisError> refused;
    for (size_t i = 0; i < commands.size(); ++i) {
        try {
            replies.push_back(Read(context));
        } catch (const RedisError& error) {
            // A refused command still leaves the others' answers to be read.
            if (!link_.contexts_[slot_]) throw;
            // The first refusal is the one reported, because later ones can follow from it: a
            // command refused after MULTI makes EXEC fail too.
            if (!refused) refused = error;
        }
    }
    if (refused) {
        // A connection left inside a WATCH or MULTI must not serve the next caller.
        link_.Drop(slot_);
        throw *refused;
    }
    return replies;
}

}  // namespace qxs::store
