#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/DateTime.h"
#include "data/OrderedTable.h"

namespace qx {

// Wire: one mail of "resultData".
struct MailInfo_temp {
    int qxMailNo = 0;
    int qxItemNo = 0;
    int qxItemCnt = 0;
    std::string qxItemTxt;
    std::string qxMailReceiveYn;
    std::string qxMailExpDate;
};

struct MailInfo {
    int mailId = 0;
    int itemId = 0;  // the attached item
    int itemNum = 0;
    std::string title;
    bool receive = false;
    DateTime expireTime;

    MailInfo() = default;
    explicit MailInfo(const MailInfo_temp& temp);

    // Now is at or after the expiry (an unreadable expiry has passed long ago).
    bool expired() const { return DateTime::Now() >= expireTime; }
};

class MailInfoManager {
  public:
    std::vector<std::shared_ptr<MailInfo>> mails;

    // A mail that cannot be read is skipped; nothing when the text is not an answer.
    static std::optional<MailInfoManager> FromJsonText(const std::string& text);
    bool HaveUnreadMail() const;

    static inline std::shared_ptr<MailInfoManager> mim;
};

// Wire: one coupon of "resultData".
struct CouponInfo_temp {
    std::string qxCouponNo;
    int qxCouponDiscount = 0;
    std::string qxCouponBigo;
    std::string qxCouponExpDate;
};

// A discount coupon for the partner shop that the user owns.
struct CouponInfo {
    std::string couponCode;
    std::string title;
    int discount = 0;
    std::string explanation;
    std::string expireTime;  // as received, or "기간 제한 없음"

    CouponInfo() = default;
    explicit CouponInfo(const CouponInfo_temp& temp);
};

class UserCoupon {
  public:
    OrderedTable<std::string, std::shared_ptr<CouponInfo>> userCoupon;

    static std::optional<UserCoupon> FromJsonText(const std::string& text);

    static inline std::shared_ptr<UserCoupon> uc;
};

}  // namespace qx
