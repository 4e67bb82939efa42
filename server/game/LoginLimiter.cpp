/*
 * Works out how long a key must wait, what its count becomes, and how keys are spelled. It keeps
 * no state: the caller passes in the count and the time. Each kind of key has its own prefix, so
 * an id and an address never share a count.
 */
#include "game/LoginLimiter.h"

#include <algorithm>

namespace qxs {

int64_t AttemptRule::WaitFor(const AttemptCount& count, int64_t now) const {
    if (now - count.lastAt >= windowSeconds || count.attempts < limit) return 0;
    int64_t delay = firstDelaySeconds;
    // With the default rule 5 attempts give 30 seconds and 7 give 120. Stopping at the maximum
    // also keeps the doubling from overflowing.
    for (int extra = count.attempts - limit; extra > 0 && delay < maxDelaySeconds; --extra)
        delay *= 2;
    return std::max<int64_t>(0, count.lastAt + std::min(delay, maxDelaySeconds) - now);
}

AttemptCount AttemptRule::After(const AttemptCount& count, int64_t now) const {
    if (now - count.lastAt >= windowSeconds) return {1, now};
    return {count.attempts + 1, now};
}

namespace attempts {

std::string CloudIdKey(const std::string& cloudId) {
    std::string key = "cloud-id:";
    for (char c : cloudId) key += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    return key;
}

std::string AddressKey(const std::string& address) {
    return "login-address:" + address;
}

std::string PasswordChangeKey(const std::string& userId) {
    return "password-user:" + userId;
}

std::string PasswordAddressKey(const std::string& address) {
    return "password-address:" + address;
}

}  // namespace attempts
}  // namespace qxs
