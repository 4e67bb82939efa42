/*
 * Counts attempts in Redis hashes without holding a lock. A claim keeps one session for its whole
 * run: it watches the keys, reads their counts and asks each rule for its wait, then either
 * returns the longest wait with nothing written or writes every new count in one transaction. A
 * transaction lost to another writer starts again from WATCH with fresh counts. Forgiving needs no
 * such round, because a single DEL or script runs whole in Redis.
 */
#include "store/RedisAttempts.h"

#include <algorithm>

namespace qxs::store {
namespace {

// Two servers writing the same key at once: one of them runs the claim again.
constexpr int kClaimTries = 20;

// KEYS: the key. One claimed attempt is taken back, never below zero.
const char* const kForgiveOneScript = R"lua(
local attempts = tonumber(redis.call('HGET', KEYS[1], 'attempts'))
if attempts and attempts > 0 then redis.call('HINCRBY', KEYS[1], 'attempts', -1) end
return 0
)lua";

int64_t Number(const redisReply* reply) {
    if (reply->type == REDIS_REPLY_INTEGER) return reply->integer;
    // HMGET answers nil for a field that is not there, so a key without a hash reads as 0 attempts
    // at time 0.
    if (reply->type != REDIS_REPLY_STRING) return 0;
    return std::stoll(std::string(reply->str, reply->len));
}

}  // namespace

RedisAttempts::RedisAttempts(RedisLink& link, std::string prefix)
    : link_(link), prefix_(std::move(prefix)) {}

std::optional<int64_t> RedisAttempts::Claim(const std::vector<Storage::AttemptClaim>& claims,
                                            int64_t now) {
    try {
        auto session = link_.Take();
        for (int attempt = 0; attempt < kClaimTries; ++attempt) {
            std::vector<std::string> watch = {"WATCH"};
            for (const auto& claim : claims) watch.push_back(Key(claim.key));
            // The watch must come before the read: a write landing between an earlier read and the
            // watch would go unnoticed by EXEC.
            session.Command(watch);
            std::vector<std::vector<std::string>> reads;
            for (const auto& claim : claims)
                reads.push_back({"HMGET", Key(claim.key), "attempts", "last"});
            auto counts = session.Pipeline(reads);
            int64_t wait = 0;
            std::vector<AttemptCount> before;
            for (size_t i = 0; i < claims.size(); ++i) {
                const redisReply* fields = counts[i].get();
                AttemptCount count;
                count.attempts = static_cast<int>(Number(fields->element[0]));
                count.lastAt = Number(fields->element[1]);
                before.push_back(count);
                // One blocked key blocks the whole claim: waits of 0, 30 and 10 give 30, and no
                // key's count moves.
                wait = std::max(wait, claims[i].rule.WaitFor(count, now));
            }
            if (wait > 0) {
                // The connection goes back to the pool, where a leftover watch could make the next
                // session's EXEC fail.
                session.Command({"UNWATCH"});
                return wait;
            }
            std::vector<std::vector<std::string>> writes = {{"MULTI"}};
            for (size_t i = 0; i < claims.size(); ++i) {
                const AttemptCount next = claims[i].rule.After(before[i], now);
                const std::string key = Key(claims[i].key);
                writes.push_back({"HSET", key, "attempts", std::to_string(next.attempts), "last",
                                  std::to_string(next.lastAt)});
                writes.push_back({"EXPIRE", key, std::to_string(claims[i].rule.windowSeconds)});
            }
            writes.push_back({"EXEC"});
            // For one claim the replies are OK, two QUEUED and EXEC's own, so the last one tells
            // the outcome.
            auto done = session.Pipeline(writes);
            // EXEC answers nil when a watched key changed meanwhile.
            if (done.back()->type == REDIS_REPLY_ARRAY) return 0;
        }
        return std::nullopt;
    } catch (const RedisError&) {
        return std::nullopt;
    }
}

bool RedisAttempts::Forgive(const std::string& key, bool all) {
    try {
        if (all)
            link_.Command({"DEL", Key(key)});
        else
            link_.Command({"EVAL", kForgiveOneScript, "1", Key(key)});
        return true;
    } catch (const RedisError&) {
        return false;
    }
}

}  // namespace qxs::store
