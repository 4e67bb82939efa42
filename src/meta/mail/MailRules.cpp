/*
 * Turns mail data into display strings and sums without touching the screen or keeping any state.
 * The mail popup uses the receivable test to decide which rows count, and the received-item page
 * uses the two item texts.
 */
#include "meta/mail/MailRules.h"

#include "data/DataProcesser.h"

namespace qx::MailRules {
namespace {

std::string Part(long long value, const char* unitKey) {
    return value > 0 ? std::to_string(value) + DataProcesser::GetLocalizedString(unitKey) : "";
}

}  // namespace

std::string TimeRemainText(TimeSpan remain) {
    const long long total = remain.count();
    // Each unit is cut down by the next larger one: 93784 seconds give 1 day, 26 % 24 = 2 hours,
    // 1563 % 60 = 3 minutes and 4 seconds.
    const long long days = total / 86400, hours = total / 3600 % 24, minutes = total / 60 % 60,
                    seconds = total % 60;
    // 7205 seconds show 2 hours and 5 seconds, while 7265 show 2 hours and 1 minute.
    const std::string secondsPart = minutes == 0 ? Part(seconds, "초 ") : "";
    return Part(days, "일") + " " + Part(hours, "시간") + " " + Part(minutes, "분") + " " + secondsPart +
           " " + DataProcesser::GetLocalizedString("남음");
}

bool IsReceivable(const MailInfo& mail) { return !mail.receive && !mail.expired(); }

std::map<int, int> ReceivableTotals(const std::vector<std::shared_ptr<MailInfo>>& mails) {
    std::map<int, int> totals;
    for (const auto& mail : mails)
        if (mail && IsReceivable(*mail)) totals[mail->itemId] += mail->itemNum;
    return totals;
}

std::string DuplicationText(int itemNum) {
    return "중복된 아이템은\n코인 </color><#FF0000>" + std::to_string(itemNum * 10) +
           "</color>개로 교환되었습니다";
}

std::string AmountText(int itemId, int amount) {
    std::string text = "x" + std::to_string(amount);
    if (itemId > 6999) text += "\n쿠폰함을 확인하세요!";
    return text;
}

}  // namespace qx::MailRules
