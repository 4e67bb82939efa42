/*
 * Turns server answers into the mailbox and the coupon list. The two parsers differ in strictness:
 * the mailbox drops a mail it cannot read and keeps the rest, while one unreadable coupon discards
 * the whole list. In both, a readable answer without data gives an empty result instead of
 * nothing.
 */
#include "data/MailInfo.h"

#include "core/Log.h"
#include "data/DataProcesser.h"
#include "data/GameConstant.h"
#include "data/WireReader.h"

namespace qx {

namespace {

// Compared with the whole mail title, so it must match the server's text exactly.
constexpr const char* kWeeklyRankingTitle = "주간 랭킹";

}  // namespace

MailInfo::MailInfo(const MailInfo_temp& temp)
    : mailId(temp.qxMailNo),
      itemId(temp.qxItemNo),
      itemNum(temp.qxItemCnt),
      title(temp.qxItemTxt),
      receive(temp.qxMailReceiveYn == "Y"),
      expireTime(DataProcesser::Get_dateTime_fromServerTime(temp.qxMailExpDate)) {
    // Runs after the initialisers because it tests the stored title. Other titles stay as sent in
    // every language.
    if (title == kWeeklyRankingTitle && !GameConstant::IsKorean()) title = "Ranking Rewards";
}

std::optional<MailInfoManager> MailInfoManager::FromJsonText(const std::string& text) {
    auto json = ParseJson(text);
    if (!json) return std::nullopt;
    MailInfoManager manager;
    const auto* data = ResultData(*json);
    // Data of another kind than an array also counts as an empty mailbox; only text that is not
    // JSON gives nothing.
    if (!data || !data->is_array()) return manager;
    for (const auto& element : *data) {
        WireReader in(element);
        MailInfo_temp temp;
        temp.qxMailNo = in.Int("qxMailNo");
        temp.qxItemNo = in.Int("qxItemNo");
        temp.qxItemCnt = in.Int("qxItemCnt");
        temp.qxItemTxt = in.Str("qxItemTxt");
        temp.qxMailReceiveYn = in.Str("qxMailReceiveYn");
        temp.qxMailExpDate = in.Str("qxMailExpDate");
        if (!in.ok()) {
            engine::Log::Warning("skipped a mail that could not be read");
            continue;
        }
        manager.mails.push_back(std::make_shared<MailInfo>(temp));
    }
    return manager;
}

bool MailInfoManager::HaveUnreadMail() const {
    for (const auto& mail : mails) {
        // Unread means not yet received. The expiry time is not considered, so an expired mail
        // still counts.
        if (!mail->receive) return true;
    }
    return false;
}

CouponInfo::CouponInfo(const CouponInfo_temp& temp)
    : couponCode(temp.qxCouponNo),
      discount(temp.qxCouponDiscount),
      explanation(temp.qxCouponBigo),
      expireTime(temp.qxCouponExpDate.empty() ? "기간 제한 없음" : temp.qxCouponExpDate) {}

std::optional<UserCoupon> UserCoupon::FromJsonText(const std::string& text) {
    auto json = ParseJson(text);
    if (!json) return std::nullopt;
    UserCoupon coupons;
    const auto* data = ResultData(*json);
    if (!data) return coupons;
    if (!data->is_array()) return std::nullopt;
    for (const auto& element : *data) {
        WireReader in(element);
        CouponInfo_temp temp;
        temp.qxCouponNo = in.Str("qxCouponNo");
        temp.qxCouponDiscount = in.Int("qxCouponDiscount");
        temp.qxCouponBigo = in.Str("qxCouponBigo");
        temp.qxCouponExpDate = in.Str("qxCouponExpDate");
        if (!in.ok()) return std::nullopt;
        // Coupons are keyed by their code, and the result of Add is not checked, so a repeated
        // code leaves no log entry.
        coupons.userCoupon.Add(temp.qxCouponNo, std::make_shared<CouponInfo>(temp));
    }
    return coupons;
}

}  // namespace qx
