#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/DailyReward.h"
#include "game/LoginLimiter.h"

// What the server keeps, behind one interface: SQLite is the embedded default; a shared
// database for several server processes would implement the same operations. Every
// operation is atomic on its own. Times are Unix seconds passed in by the caller.
namespace qxs::store {

using nlohmann::json;

struct UserRow {
    std::string userId;
    json record;  // the client-owned members
    std::string cloudId;
    std::string fcmToken;
    daily::State daily;
    int modified = 0;
};

struct InventoryRow {
    int itemNo = 0;
    int itemType = 0;
    int64_t gotAt = 0;
    bool equipped = false;
};

struct MailRow {
    int64_t mailNo = 0;
    int itemNo = 0;
    int count = 0;
    std::string title;
    bool received = false;
    int64_t expiresAt = 0;
};

struct CouponRow {
    std::string code;
    int itemNo = 0;
    int discount = 0;
    std::string remark;
    int64_t issuedAt = 0;
    int64_t expiresAt = 0;  // 0 = no limit
};

struct RankPeriod {
    int64_t id = 0;
    int64_t startsAt = 0;
    int64_t endsAt = 0;
};

struct RankEntry {
    int rank = 0;
    std::string userId;
    std::string nickname;
    int64_t score = 0;
    std::vector<int> equippedItems;
};

struct CloudAccountRow {
    std::string cloudId;
    std::string userId;
    std::string passwordHash;
};

// What a mail or reward grants on the server's side when it is received.
struct Grant {
    enum class Kind { ClientSide, Inventory, Coupon, Coins };
    Kind kind = Kind::ClientSide;
    int itemType = 0;  // Inventory
    CouponRow coupon;  // Coupon: everything but the code, which the store draws
    int coinsPerUnit = 0;  // Coins: verified coins per unit of the mail's count
};
using GrantFor = std::function<Grant(int itemNo)>;

struct NewMail {
    int itemNo = 0;
    int count = 0;
    std::string title;
    int64_t expiresAt = 0;
};

enum class MailResult { Received, NotFound, AlreadyReceived, Expired };

// A game the server handed a seed to; it ends once, with the verdict of its replay.
struct GameRow {
    int64_t gameNo = 0;
    std::string userId;
    uint64_t seed = 0;
    int level = 0;
    int64_t startedAt = 0;
    bool ended = false;
};

// What the replay of a game's log decided.
struct GameOutcome {
    bool accepted = false;
    std::string reason;      // why it was refused
    int64_t score = 0;       // enters the ranking when accepted and rankPeriod > 0
    int64_t coins = 0;       // credited to the verified coins when accepted
    int64_t rankPeriod = 0;  // the ranking week of a ranking game, else 0
};
enum class EndGameResult { Recorded, NotFound, AlreadyEnded };

// A coupon paid for with verified coins.
struct CouponIssue {
    enum class Result { Issued, DailyLimit, NotEnoughCoins };
    Result result = Result::Issued;
    CouponRow coupon;
    int64_t coinsLeft = 0;
};
enum class LinkResult { Linked, IdTaken, UserHasOtherId };

class Storage {
  public:
    virtual ~Storage() = default;

    // The canonical user behind an id the client sends: a device restored into a cloud
    // account answers for that account. None when the user is unknown.
    virtual std::optional<std::string> ResolveUser(const std::string& id) = 0;
    virtual std::optional<UserRow> GetUser(const std::string& userId) = 0;
    // False (and nothing changed) when the user exists already.
    virtual bool CreateUser(const std::string& userId, const json& record,
                            const std::vector<InventoryRow>& starterItems, int64_t now) = 0;
    // Stores the given client-owned members over the stored ones; false for an unknown user.
    virtual bool UpdateUser(const std::string& userId, const json& members, int64_t now) = 0;
    virtual void SetPushToken(const std::string& userId, const std::string& token) = 0;
    virtual json MissionTimes(const std::string& userId) = 0;
    // Stores the given mission times over the stored ones when `allowed` accepts the stored
    // times, in one transaction; false for an unknown user or a refusal.
    using MissionTimesCheck = std::function<bool(const json& stored)>;
    virtual bool UpdateMissionTimes(const std::string& userId, const json& members,
                                    const MissionTimesCheck& allowed) = 0;

    // Daily reward: grants the due day once per Korean day. `coinsFor` says how many coins
    // the day adds to the stored total (0: the reward goes out as `mail` instead).
    struct DailyClaim {
        bool granted = false;
        int day = 0;
        int64_t coins = 0;
    };
    virtual DailyClaim ClaimDailyReward(const std::string& userId, int64_t today,
                                        const std::function<int(int day)>& coinsFor,
                                        const std::function<NewMail(int day)>& mailFor,
                                        int64_t now) = 0;

    // Ranking. The open period is the current week. A period whose end has passed is closed
    // on the way: its rewards go out by mail and the next period opens, in one transaction,
    // so a week is paid exactly once. `endFor(t)` is the end of a period opened at t.
    using PeriodEnd = std::function<int64_t(int64_t)>;
    using RankRewards = std::function<std::vector<NewMail>(int rank)>;
    virtual RankPeriod CurrentPeriod(int64_t now, const PeriodEnd& endFor,
                                     const RankRewards& rewardsFor) = 0;
    // Closes the open period at `now` whatever its end, and opens the next.
    virtual void ClosePeriodNow(int64_t now, const PeriodEnd& endFor,
                                const RankRewards& rewardsFor) = 0;
    // Keeps the better of the stored and the new score; answers the week's best.
    virtual int64_t SaveScore(int64_t periodId, const std::string& userId, int64_t score,
                              int64_t now) = 0;
    virtual std::vector<RankEntry> TopScores(int64_t periodId, int limit) = 0;
    virtual std::optional<RankEntry> OwnEntry(int64_t periodId, const std::string& userId) = 0;
    // Changes whenever the open week's first `kListedRanks` entries may have changed: a score
    // entered them, a listed player's record or items changed, or the week turned. A top
    // list read after reading this value is current for as long as the value stays.
    static constexpr int kListedRanks = 100;
    virtual uint64_t ListedRanksVersion() const = 0;

    // Mail. Expired mail stays listed so the client can delete it.
    virtual std::vector<MailRow> Mail(const std::string& userId) = 0;
    virtual void SendMail(const std::string& userId, const NewMail& mail, int64_t now) = 0;
    virtual int64_t SendMailToAll(const NewMail& mail, int64_t now) = 0;
    virtual MailResult ReceiveMail(const std::string& userId, int64_t mailNo, int64_t now,
                                   const GrantFor& grantFor) = 0;
    virtual std::vector<MailRow> ReceiveAllMail(const std::string& userId, int64_t now,
                                                const GrantFor& grantFor) = 0;
    virtual bool DeleteMail(const std::string& userId, int64_t mailNo) = 0;

    // Inventory: one equipped item per type.
    virtual std::vector<InventoryRow> Inventory(const std::string& userId) = 0;
    virtual void AddItem(const std::string& userId, int itemNo, int itemType, int64_t now) = 0;
    virtual bool EquipItem(const std::string& userId, int itemNo) = 0;

    // Shop coupons.
    virtual std::vector<CouponRow> Coupons(const std::string& userId, int64_t now) = 0;
    // Issues a coupon unless the user already got `perDayLimit` coupons of that item since
    // `dayStart` (0 = no limit) or holds fewer than `price` verified coins; the price is
    // deducted in the same transaction.
    virtual CouponIssue IssueCoupon(const std::string& userId, CouponRow coupon, int64_t dayStart,
                                    int perDayLimit, int64_t price) = 0;

    // Verified games. Coins the server can account for (verified games, coin mail, daily
    // rewards, minus coupons) are kept apart from the coin count the client uploads.
    virtual int64_t StartGame(const std::string& userId, uint64_t seed, int level, int64_t now) = 0;
    virtual std::optional<GameRow> Game(const std::string& userId, int64_t gameNo) = 0;
    // Ends the game with its outcome: an accepted one credits its coins and offers its
    // score to the ranking week, in one transaction.
    virtual EndGameResult EndGame(const std::string& userId, int64_t gameNo,
                                  const GameOutcome& outcome, int64_t now) = 0;
    virtual int64_t VerifiedCoins(const std::string& userId) = 0;

    // Cloud accounts.
    virtual std::optional<CloudAccountRow> CloudAccount(const std::string& cloudId) = 0;
    virtual LinkResult LinkCloudAccount(const std::string& cloudId, const std::string& userId,
                                        const std::string& passwordHash, int64_t now) = 0;
    virtual void SetCloudPassword(const std::string& cloudId, const std::string& passwordHash) = 0;
    // From now on `deviceId` answers for `userId`; marks the record modified so other
    // devices that hold a local copy take the server's on their next start.
    virtual void RestoreDevice(const std::string& deviceId, const std::string& userId,
                               int64_t now) = 0;

    // Invitations: an invitee's welcome reward is due once.
    virtual bool AddInvitation(const std::string& inviter, const std::string& invitee,
                               int64_t now) = 0;
    virtual bool ClaimWelcome(const std::string& invitee, int64_t now) = 0;

    // Attempt counts (cloud logins, password changes), kept so a restart forgives nothing.
    struct AttemptClaim {
        std::string key;
        AttemptRule rule;
    };
    // Counts one attempt on every key in one transaction, unless one of them must still
    // wait: then nothing is counted and the longest wait is answered. 0 = claimed.
    virtual int64_t ClaimAttempt(const std::vector<AttemptClaim>& claims, int64_t now) = 0;
    // Takes back one claimed attempt (a login that succeeded), or all of them.
    virtual void ForgiveAttempt(const std::string& key, bool all) = 0;

    // Device secrets: only a hash is kept; a device holds one at a time.
    virtual void SetDeviceSecret(const std::string& deviceId, const std::string& secretHash,
                                 int64_t now) = 0;
    // The device a secret was issued to.
    virtual std::optional<std::string> DeviceOfSecret(const std::string& secretHash) = 0;
    virtual bool HasDeviceSecret(const std::string& deviceId) = 0;

    // Whether the database answers now (for a load balancer's health check).
    virtual bool Reachable() = 0;

    // A server secret kept with the data, made on first use.
    virtual std::string Secret(const std::string& name,
                               const std::function<std::string()>& make) = 0;
};

}  // namespace qxs::store
