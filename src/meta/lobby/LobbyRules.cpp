/*
 * Decides lobby questions from plain values, without touching scene objects. The two functions
 * that take server replies share ResultText, which turns a reply into text and anything unusable
 * into an empty string.
 */
#include "meta/lobby/LobbyRules.h"

#include "data/DataProcesser.h"
#include "data/WireReader.h"

namespace qx::LobbyRules {
namespace {

// An integer 1 and a string "1" both come out as "1", so IsInviteCleared accepts either form.
std::string ResultText(const std::string& replyText) {
    auto json = ParseJson(replyText);
    if (!json) return "";
    const auto* data = ResultData(*json);
    if (!data) return "";
    if (data->is_string()) return data->get<std::string>();
    if (data->is_number_integer()) return std::to_string(data->get<long long>());
    return "";
}

}  // namespace

// For example, 1080 by 1920 gives 0.5625 and is not wide, while 1536 by 2048 gives 0.75 and is.
// Testing the height first avoids dividing by zero.
bool IsWideScreen(float width, float height) { return height > 0 && width / height > 0.6f; }

std::string AdventureTimeRemainText(const std::string& endDate, DateTime now) {
    const DateTime end = DataProcesser::TryParseTime(endDate).value_or(DateTime::MinValue());
    return DataProcesser::GetLocalizedString("남은 시간") + " : " + DataProcesser::Get_TimeString(end - now, 1);
}

DateTime ServerTimeOr(const std::string* replyText, DateTime deviceNow) {
    if (!replyText) return deviceNow;
    return DataProcesser::TryParseTime(ResultText(*replyText)).value_or(DateTime::MinValue());
}

bool IsInviteCleared(const std::string& replyText) { return ResultText(replyText) == "1"; }

}  // namespace qx::LobbyRules
