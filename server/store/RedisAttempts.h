#pragma once

#include <optional>
#include <string>

#include "store/RedisLink.h"
#include "store/Storage.h"

namespace qxs::store {

// Login and password-change attempt counts in Redis, shared by every server on one
// database: a hash per key (attempts, last attempt) that Redis lets go once the key's
// window has passed without an attempt. A claim reads the keys under WATCH, decides with
// the same rule as the database and writes in MULTI ... EXEC, again when another server
// wrote a key in between. None from a claim or false from a forgiveness means Redis did
// not answer: the caller counts in the database instead.
class RedisAttempts {
  public:
    RedisAttempts(RedisLink& link, std::string prefix);

    // As Storage::ClaimAttempt: 0 when claimed, else the longest wait.
    std::optional<int64_t> Claim(const std::vector<Storage::AttemptClaim>& claims, int64_t now);
    bool Forgive(const std::string& key, bool all);

  private:
    std::string Key(const std::string& key) const { return prefix_ + "attempt:" + key; }

    RedisLink& link_;
    std::string prefix_;
};

}  // namespace qxs::store
