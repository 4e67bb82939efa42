#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/DateTime.h"
#include "data/MailInfo.h"

namespace qx {

// What the mail box shows and sums, without a screen.
namespace MailRules {

// "1일 2시간 3분 4초  남음": days, hours, minutes, and seconds only when the
// minutes part is 0; each part present only when above 0, the parts (empty
// ones too) joined by single spaces, then " " and the word for "left".
std::string TimeRemainText(TimeSpan remain);

// The mails that receive-all takes: neither received nor expired.
bool IsReceivable(const MailInfo& mail);

// Amount per item id of the receivable mails, as one receive-all credits them.
std::map<int, int> ReceivableTotals(const std::vector<std::shared_ptr<MailInfo>>& mails);

// The coin text of an item turned into coins: 10 coins per extra copy.
std::string DuplicationText(int itemNum);

// The amount line of a received item: "x3", and for coupons (ids above 6999)
// a second line sending the player to the coupon box.
std::string AmountText(int itemId, int amount);

}  // namespace MailRules
}  // namespace qx
