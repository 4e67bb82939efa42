#include "store/RedisRankBoard.h"

#include <sodium.h>

#include <algorithm>

namespace qxs::store {
namespace {

// Weeks are kept two weeks after their last offer, then Redis lets them go.
const std::string kKeepSeconds = std::to_string(14 * 24 * 60 * 60);
// A server that died while filling does not hold the others off for longer than this.
const std::string kFillLockSeconds = "30";
// Rows per offer script, so that one call never holds Redis up for long.
constexpr size_t kRowsPerOffer = 500;

// KEYS: scores, members, listed version. ARGV: seconds to keep, listed ranks, a seed for a
// missing version, then (user, negated score, member) triples.
const char* const kOfferScript = R"lua(
local listed = tonumber(ARGV[2])
local touched = false
for i = 4, #ARGV, 3 do
  local user, offered, member = ARGV[i], tonumber(ARGV[i + 1]), ARGV[i + 2]
  local old = redis.call('HGET', KEYS[2], user)
  local keep = false
  if old then
    local held = redis.call('ZSCORE', KEYS[1], old)
    if held then
      held = tonumber(held)
      keep = held < offered or (held == offered and old <= member)
    end
    if not keep then
      local oldRank = redis.call('ZRANK', KEYS[1], old)
      if oldRank and oldRank < listed then touched = true end
      redis.call('ZREM', KEYS[1], old)
    end
  end
  if not keep then
    redis.call('ZADD', KEYS[1], ARGV[i + 1], member)
    redis.call('HSET', KEYS[2], user, member)
    if redis.call('ZRANK', KEYS[1], member) < listed then touched = true end
  end
end
redis.call('EXPIRE', KEYS[1], ARGV[1])
redis.call('EXPIRE', KEYS[2], ARGV[1])
if touched then
  redis.call('SET', KEYS[3], ARGV[3], 'NX')
  redis.call('INCR', KEYS[3])
end
return 0
)lua";

// KEYS: scores, members, listed version, filled. ARGV: user, listed ranks, a seed for a
// missing version. Moves the version on when the user is listed, or when the week is not
// filled (its list then came from the database, which Redis cannot look into).
const char* const kListedChangeScript = R"lua(
if redis.call('EXISTS', KEYS[4]) == 1 then
  local member = redis.call('HGET', KEYS[2], ARGV[1])
  if not member then return 0 end
  local rank = redis.call('ZRANK', KEYS[1], member)
  if not rank or rank >= tonumber(ARGV[2]) then return 0 end
end
redis.call('SET', KEYS[3], ARGV[3], 'NX')
return redis.call('INCR', KEYS[3])
)lua";

// KEYS: listed version. ARGV: a seed for a missing version.
const char* const kVersionScript = R"lua(
redis.call('SET', KEYS[1], ARGV[1], 'NX')
return redis.call('GET', KEYS[1])
)lua";

// KEYS: scores, members, filled. ARGV: limit. Nil when the week is not filled.
const char* const kTopScript = R"lua(
if redis.call('EXISTS', KEYS[3]) == 0 then return false end
return redis.call('ZRANGE', KEYS[1], 0, tonumber(ARGV[1]) - 1, 'WITHSCORES')
)lua";

// KEYS: scores, members, filled. ARGV: user. Nil when the week is not filled.
const char* const kPlaceScript = R"lua(
if redis.call('EXISTS', KEYS[3]) == 0 then return false end
local member = redis.call('HGET', KEYS[2], ARGV[1])
if not member then return {0, '0'} end
local rank = redis.call('ZRANK', KEYS[1], member)
if not rank then return {0, '0'} end
return {rank + 1, redis.call('ZSCORE', KEYS[1], member)}
)lua";

constexpr size_t kReachDigits = 12;

// Fixed width, so that comparing members byte by byte compares reach times first.
std::string MemberOf(const BoardRow& row) {
    constexpr int64_t kLatest = 999'999'999'999;
    std::string reach = std::to_string(std::clamp<int64_t>(row.reachedAt, 0, kLatest));
    return std::string(kReachDigits - reach.size(), '0') + reach + row.userId;
}

BoardRow RowOf(const std::string& member, const std::string& negatedScore) {
    BoardRow row;
    row.reachedAt = std::stoll(member.substr(0, kReachDigits));
    row.userId = member.substr(kReachDigits);
    row.score = -std::stoll(negatedScore);
    return row;
}

std::string Text(const redisReply* reply) {
    return std::string(reply->str, reply->len);
}

}  // namespace

RedisRankBoard::RedisRankBoard(RedisLink& link, std::string prefix)
    : link_(link), prefix_(std::move(prefix)) {}

std::string RedisRankBoard::Key(int64_t periodId, const char* part) const {
    return prefix_ + "rank:" + std::to_string(periodId) + ":" + part;
}

std::string RedisRankBoard::NewVersionSeed() const {
    const uint64_t random = uint64_t{randombytes_random()} << 32 | randombytes_random();
    // Below 2^62, so that INCR has room.
    return std::to_string(random >> 2);
}

void RedisRankBoard::ForgetMissedWeek() {
    if (missedChange_.load()) {
        link_.Command({"EVAL", kVersionScript, "1", VersionKey(), NewVersionSeed()});
        link_.Command({"INCR", VersionKey()});
        missedChange_ = false;
    }
    int64_t missed = missedPeriod_.load();
    if (missed == 0) return;
    link_.Command({"DEL", Key(missed, "filled")});
    missedPeriod_.compare_exchange_strong(missed, 0);
}

std::optional<uint64_t> RedisRankBoard::ListedVersion() {
    try {
        ForgetMissedWeek();
        auto reply = link_.Command({"EVAL", kVersionScript, "1", VersionKey(), NewVersionSeed()});
        if (reply->type != REDIS_REPLY_STRING) return std::nullopt;
        return std::stoull(Text(reply.get()));
    } catch (const RedisError&) {
        return std::nullopt;
    }
}

void RedisRankBoard::ListedPlayerChanged(int64_t periodId, const std::string& userId) {
    try {
        ForgetMissedWeek();
        link_.Command({"EVAL", kListedChangeScript, "4", Key(periodId, "scores"),
                       Key(periodId, "members"), VersionKey(), Key(periodId, "filled"), userId,
                       std::to_string(kListed), NewVersionSeed()});
    } catch (const RedisError&) {
        missedChange_ = true;
    }
}

void RedisRankBoard::OfferOn(RedisLink::Session& session, int64_t periodId,
                             const std::vector<BoardRow>& rows) {
    for (size_t first = 0; first < rows.size(); first += kRowsPerOffer) {
        std::vector<std::string> args = {"EVAL",        kOfferScript,
                                         "3",           Key(periodId, "scores"),
                                         Key(periodId, "members"), VersionKey(),
                                         kKeepSeconds,  std::to_string(kListed),
                                         NewVersionSeed()};
        for (size_t i = first; i < rows.size() && i < first + kRowsPerOffer; ++i) {
            args.push_back(rows[i].userId);
            args.push_back(std::to_string(-rows[i].score));
            args.push_back(MemberOf(rows[i]));
        }
        session.Command(args);
    }
}

void RedisRankBoard::Offer(int64_t periodId, const std::vector<BoardRow>& rows) {
    try {
        ForgetMissedWeek();
        auto session = link_.Take();
        OfferOn(session, periodId, rows);
    } catch (const RedisError&) {
        // The week's mark goes and the version moves once Redis answers again.
        missedPeriod_ = periodId;
        missedChange_ = true;
    }
}

bool RedisRankBoard::ClaimFill(int64_t periodId, bool always) {
    try {
        ForgetMissedWeek();
        if (!always && link_.Command({"EXISTS", Key(periodId, "filled")})->integer == 1)
            return false;
        auto lock = link_.Command(
            {"SET", Key(periodId, "filling"), "1", "NX", "EX", kFillLockSeconds});
        return always || lock->type == REDIS_REPLY_STATUS;
    } catch (const RedisError&) {
        return false;
    }
}

void RedisRankBoard::Fill(int64_t periodId, const std::vector<BoardRow>& rows) {
    try {
        // One connection for the rows and the mark: a Redis that restarts in between ends
        // it, so an emptied Redis is never marked filled.
        auto session = link_.Take();
        OfferOn(session, periodId, rows);
        // Lists built from the database until now are built again from Redis.
        session.Pipeline({{"SET", Key(periodId, "filled"), "1", "EX", kKeepSeconds},
                          {"DEL", Key(periodId, "filling")},
                          {"SET", VersionKey(), NewVersionSeed(), "NX"},
                          {"INCR", VersionKey()}});
    } catch (const RedisError&) {
        missedPeriod_ = periodId;
    }
}

std::optional<std::vector<BoardRow>> RedisRankBoard::Top(int64_t periodId, int limit) {
    if (limit <= 0) return std::vector<BoardRow>();
    try {
        ForgetMissedWeek();
        auto reply = link_.Command({"EVAL", kTopScript, "3", Key(periodId, "scores"),
                                    Key(periodId, "members"), Key(periodId, "filled"),
                                    std::to_string(limit)});
        if (reply->type != REDIS_REPLY_ARRAY) return std::nullopt;
        std::vector<BoardRow> rows;
        for (size_t i = 0; i + 1 < reply->elements; i += 2)
            rows.push_back(RowOf(Text(reply->element[i]), Text(reply->element[i + 1])));
        return rows;
    } catch (const RedisError&) {
        return std::nullopt;
    }
}

std::optional<BoardPlace> RedisRankBoard::Place(int64_t periodId, const std::string& userId) {
    try {
        ForgetMissedWeek();
        auto reply = link_.Command({"EVAL", kPlaceScript, "3", Key(periodId, "scores"),
                                    Key(periodId, "members"), Key(periodId, "filled"), userId});
        if (reply->type != REDIS_REPLY_ARRAY || reply->elements != 2) return std::nullopt;
        BoardPlace place;
        place.rank = static_cast<int>(reply->element[0]->integer);
        place.score = -std::stoll(Text(reply->element[1]));
        return place;
    } catch (const RedisError&) {
        return std::nullopt;
    }
}

}  // namespace qxs::store
