#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace qxs {

// Counts failed cloud logins per account id and per client address in a sliding window.
// A key with too many recent failures is refused before its password is even checked.
// Kept in memory: a restart forgives, which is acceptable for a window of minutes.
class LoginLimiter {
  public:
    struct Limits {
        int perId = 5;
        int perAddress = 20;
        int64_t windowSeconds = 15 * 60;
    };

    LoginLimiter() = default;
    explicit LoginLimiter(Limits limits) : limits_(limits) {}

    bool Allowed(const std::string& cloudId, const std::string& address, int64_t now);
    void RecordFailure(const std::string& cloudId, const std::string& address, int64_t now);
    // A successful login clears the id's failures (not the address's).
    void RecordSuccess(const std::string& cloudId);

  private:
    using Failures = std::deque<int64_t>;
    using FailureMap = std::unordered_map<std::string, Failures>;
    // Drops failures older than the window (and keys left without any) and counts the rest.
    int Recent(FailureMap& map, const std::string& key, int64_t now) const;

    Limits limits_;
    std::mutex mutex_;
    FailureMap byId_;
    FailureMap byAddress_;
};

}  // namespace qxs
