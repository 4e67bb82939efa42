#pragma once

#include <cstdint>
#include <string>

namespace qxs {

// How often a key (a cloud id, a client address, an account's password changes) may be
// tried. Up to `limit` attempts in a window are free; after that each further attempt
// must wait a delay that doubles with every attempt, from the last one, so a stranger
// guessing an id slows its owner down by a delay instead of locking them out. A window
// without attempts forgives the key. The counts themselves live in the store, which
// claims an attempt atomically before it is evaluated.
struct AttemptCount {
    int attempts = 0;
    int64_t lastAt = 0;
};

struct AttemptRule {
    int limit = 5;
    int64_t windowSeconds = 15 * 60;
    int64_t firstDelaySeconds = 30;
    int64_t maxDelaySeconds = 15 * 60;

    // Seconds until the key may be tried again; 0 when it may now.
    int64_t WaitFor(const AttemptCount& count, int64_t now) const;
    // The count once an attempt at `now` is claimed.
    AttemptCount After(const AttemptCount& count, int64_t now) const;
};

namespace attempts {

// Cloud ids compare without case, so their keys do not keep it.
std::string CloudIdKey(const std::string& cloudId);
std::string AddressKey(const std::string& address);
std::string PasswordChangeKey(const std::string& userId);
std::string PasswordAddressKey(const std::string& address);

}  // namespace attempts
}  // namespace qxs
