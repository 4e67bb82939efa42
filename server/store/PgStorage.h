#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "store/PgDatabase.h"
#include "store/RedisAttempts.h"
#include "store/RedisRankBoard.h"
#include "store/Storage.h"

namespace qxs::store {

// The shared storage for several server processes: one PostgreSQL database. Every
// operation that reads and then writes runs in one SERIALIZABLE transaction, run again when
// another server's transaction made it fail, so a week closes, a daily reward is claimed and
// a mail is received once however many servers race. The ranking is answered from the
// database's ranking index (no board in one process could see the others' scores), or from
// Redis beside it (UseRedis). Its operations are split over PgStorage*.cpp by area.
class PgStorage : public Storage {
  public:
    // `url` is a libpq connection URI (postgresql://...).
    PgStorage(const std::string& url, int connections);

    static bool IsUrl(const std::string& database);

    // From now on the open week's ranking is answered from sorted sets in Redis, told
    // every score after its commit, and the attempt counts are kept there; the database
    // answers whenever Redis does not. Keys are kept apart per database, so that several
    // databases may share one Redis.
    void UseRedis(RedisLink& link);
    // Offers the open week's scores from the database to Redis (the start of a server:
    // what a server killed between a commit and its offer left out comes in again).
    void FillBoardNow();

    std::optional<std::string> ResolveUser(const std::string& id) override;
    std::optional<UserRow> GetUser(const std::string& userId) override;
    bool CreateUser(const std::string& userId, const json& record,
                    const std::vector<InventoryRow>& starterItems, int64_t now) override;
    bool UpdateUser(const std::string& userId, const json& members, int64_t now) override;
    void SetPushToken(const std::string& userId, const std::string& token) override;
    json MissionTimes(const std::string& userId) override;
    bool UpdateMissionTimes(const std::string& userId, const json& members,
                            const MissionTimesCheck& allowed) override;
    DailyClaim ClaimDailyReward(const std::string& userId, int64_t today,
                                const std::function<int(int day)>& coinsFor,
                                const std::function<NewMail(int day)>& mailFor,
                                int64_t now) override;

    RankPeriod CurrentPeriod(int64_t now, const PeriodEnd& endFor,
                             const RankRewards& rewardsFor) override;
    void ClosePeriodNow(int64_t now, const PeriodEnd& endFor,
                        const RankRewards& rewardsFor) override;
    int64_t SaveScore(int64_t periodId, const std::string& userId, int64_t score,
                      int64_t now) override;
    std::vector<RankEntry> TopScores(int64_t periodId, int limit) override;
    std::optional<RankEntry> OwnEntry(int64_t periodId, const std::string& userId) override;
    uint64_t ListedRanksVersion() const override;

    std::vector<MailRow> Mail(const std::string& userId) override;
    void SendMail(const std::string& userId, const NewMail& mail, int64_t now) override;
    int64_t SendMailToAll(const NewMail& mail, int64_t now) override;
    MailResult ReceiveMail(const std::string& userId, int64_t mailNo, int64_t now,
                           const GrantFor& grantFor) override;
    std::vector<MailRow> ReceiveAllMail(const std::string& userId, int64_t now,
                                        const GrantFor& grantFor) override;
    bool DeleteMail(const std::string& userId, int64_t mailNo) override;

    std::vector<InventoryRow> Inventory(const std::string& userId) override;
    void AddItem(const std::string& userId, int itemNo, int itemType, int64_t now) override;
    bool EquipItem(const std::string& userId, int itemNo) override;

    std::vector<CouponRow> Coupons(const std::string& userId, int64_t now) override;
    CouponIssue IssueCoupon(const std::string& userId, CouponRow coupon, int64_t dayStart,
                            int perDayLimit, int64_t price) override;

    int64_t StartGame(const std::string& userId, uint64_t seed, int level, int64_t now) override;
    std::optional<GameRow> Game(const std::string& userId, int64_t gameNo) override;
    EndGameResult EndGame(const std::string& userId, int64_t gameNo, const GameOutcome& outcome,
                          int64_t now) override;
    int64_t VerifiedCoins(const std::string& userId) override;

    std::optional<CloudAccountRow> CloudAccount(const std::string& cloudId) override;
    LinkResult LinkCloudAccount(const std::string& cloudId, const std::string& userId,
                                const std::string& passwordHash, int64_t now) override;
    void SetCloudPassword(const std::string& cloudId, const std::string& passwordHash) override;
    void RestoreDevice(const std::string& deviceId, const std::string& userId,
                       int64_t now) override;

    bool AddInvitation(const std::string& inviter, const std::string& invitee,
                       int64_t now) override;
    bool ClaimWelcome(const std::string& invitee, int64_t now) override;

    int64_t ClaimAttempt(const std::vector<AttemptClaim>& claims, int64_t now) override;
    void ForgiveAttempt(const std::string& key, bool all) override;

    void SetDeviceSecret(const std::string& deviceId, const std::string& secretHash,
                         int64_t now) override;
    std::optional<std::string> DeviceOfSecret(const std::string& secretHash) override;
    bool HasDeviceSecret(const std::string& deviceId) override;

    bool Reachable() override;
    std::string Secret(const std::string& name, const std::function<std::string()>& make) override;

  private:
    // Shared steps that run inside a caller's transaction.
    static void InsertMail(PgConnection& conn, const std::string& userId, const NewMail& mail,
                           int64_t now);
    static void ApplyGrant(PgConnection& conn, const std::string& userId, const MailRow& mail,
                           int64_t now, const GrantFor& grantFor);
    static void CreditCoins(PgConnection& conn, const std::string& userId, int64_t delta,
                            const std::string& reason, int64_t now);
    static int64_t CoinBalance(PgConnection& conn, const std::string& userId);
    // Answers the week's stored row of the user, the better of the two.
    static BoardRow UpsertScore(PgConnection& conn, int64_t periodId, const std::string& userId,
                                int64_t score, int64_t now);
    static void InsertItem(PgConnection& conn, const std::string& userId, int itemNo,
                           int itemType, int64_t now);
    static void InsertCoupon(PgConnection& conn, const std::string& userId, CouponRow& coupon);
    static void ClosePeriod(PgConnection& conn, const RankPeriod& period, int64_t now,
                            const PeriodEnd& endFor, const RankRewards& rewardsFor);
    static void OpenPeriod(PgConnection& conn, int64_t now, const PeriodEnd& endFor);
    static std::optional<RankPeriod> FindOpenPeriod(PgConnection& conn);

    // With Redis: the committed row offered to the board; refills the board when it is
    // not filled (answering none, so that the database answers this time).
    void OfferScore(int64_t periodId, const BoardRow& stored);
    // With Redis: after a committed change of what a listed player shows (record, items).
    void AfterChangeOf(const std::string& userId);
    void FillBoard(int64_t periodId, bool always);
    std::optional<std::vector<RankEntry>> BoardTop(int64_t periodId, int limit);

    PgPool pool_;
    std::unique_ptr<RedisRankBoard> board_;
    std::unique_ptr<RedisAttempts> redisAttempts_;
    // Without Redis another server's score may enter the top list at any time: the version
    // moves on with every read, so a cached list is never taken for current. With Redis
    // the servers share its version, and this one answers only when Redis does not (with
    // the top bit set, so the two never meet).
    mutable std::atomic<uint64_t> listedRanksVersion_{0};
    // The week the board was last asked about: the one whose listed players a change of
    // record or items concerns.
    std::atomic<int64_t> boardPeriod_{0};
};

}  // namespace qxs::store
