#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

#include "store/Database.h"
#include "store/RankBoard.h"
#include "store/Storage.h"
#include "store/WalCheckpointer.h"

namespace qxs::store {

// The embedded storage: one SQLite file in WAL mode, shared by a pool of connections.
// The open week's ranking is answered from a board kept in step with the database (an
// in-memory one unless another is given). Its operations are split over SqliteStorage*.cpp
// by area.
class SqliteStorage : public Storage {
  public:
    SqliteStorage(const std::string& path, int connections,
                  std::unique_ptr<RankBoard> board = nullptr);

    // Truncates the write-ahead log whenever it holds more than `maxFrames` pages, checked
    // every `period` on a thread of its own (see WalCheckpointer).
    void StartWalCheckpoints(std::chrono::milliseconds period, int maxFrames);
    // One such check now; true when the log was truncated.
    bool CheckpointWalIfLarge(int maxFrames);

    // Start-up: the board is filled later, by FillBoardNow (at a million players it takes
    // about a second); until then the ranking is answered from the database.
    void DeferBoardFill() { boardDeferred_ = true; }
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
    void InsertMail(Connection& conn, const std::string& userId, const NewMail& mail, int64_t now);
    void ApplyGrant(Connection& conn, const std::string& userId, const MailRow& mail, int64_t now,
                    const GrantFor& grantFor);
    // Adds `delta` (negative: spends) to the verified coins and notes why.
    void CreditCoins(Connection& conn, const std::string& userId, int64_t delta,
                     const std::string& reason, int64_t now);
    int64_t CoinBalance(Connection& conn, const std::string& userId);
    // Keeps the better of the stored and the new score; answers the best and when it was reached.
    std::pair<int64_t, int64_t> UpsertScore(Connection& conn, int64_t periodId,
                                            const std::string& userId, int64_t score, int64_t now);
    void InsertItem(Connection& conn, const std::string& userId, int itemNo, int itemType,
                    int64_t now);
    void InsertCoupon(Connection& conn, const std::string& userId, CouponRow& coupon);
    void ClosePeriod(Connection& conn, const RankPeriod& period, int64_t now,
                     const PeriodEnd& endFor, const RankRewards& rewardsFor);
    std::optional<RankPeriod> FindOpenPeriod(Connection& conn);
    // Loads a period's scores into the board; the caller holds the write lock.
    void FillBoard(Connection& conn, int64_t periodId);
    void FollowOpenPeriod(Connection& conn, int64_t periodId);
    std::vector<BoardRow> TopRowsFromDatabase(Connection& conn, int64_t periodId, int limit);
    // After a committed change of the user's score, record or items: moves the listed
    // ranks' version on when the user is (now) among them, or when the board cannot say.
    void AfterChangeOf(const std::string& userId);

    std::string path_;
    ConnectionPool pool_;
    std::unique_ptr<RankBoard> board_;
    std::atomic<bool> boardDeferred_{false};
    std::unique_ptr<WalCheckpointer> checkpointer_;
    std::atomic<uint64_t> listedRanksVersion_{0};
};

}  // namespace qxs::store
