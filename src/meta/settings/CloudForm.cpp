/*
 * Checks account input before it is sent and turns server answers into results or messages for the
 * player. An empty optional from a check means the input passed; from ReadIdFree it means the
 * answer could not be read, which callers must keep apart from false.
 */
#include "meta/settings/CloudForm.h"

#include <nlohmann/json.hpp>

#include "net/CloudLogin.h"
#include "net/ServerAPIManager.h"

namespace qx {

std::optional<std::string> CloudForm::CheckId(const std::string& id) {
    if (CloudLogin::IsValidCredential(id)) return std::nullopt;
    return std::string(CloudLogin::ID_RULE_MESSAGE);
}

std::optional<std::string> CloudForm::CheckPassword(const std::string& pw) {
    if (CloudLogin::IsValidCredential(pw)) return std::nullopt;
    return std::string(CloudLogin::PW_RULE_MESSAGE);
}

std::optional<std::string> CloudForm::CheckLink(const std::string& id, const std::string& pw,
                                                bool idConfirmedFree) {
    // The first failure wins, so the player sees one message at a time.
    if (auto refused = CheckId(id)) return refused;
    if (auto refused = CheckPassword(pw)) return refused;
    if (!idConfirmedFree) return std::string(CHECK_ID_FIRST);
    return std::nullopt;
}

std::optional<bool> CloudForm::ReadIdFree(const std::string& replyText) {
    // With exceptions turned off, malformed text yields a discarded value, which the object test
    // below rejects.
    const auto reply = nlohmann::json::parse(replyText, nullptr, false);
    if (!reply.is_object()) return std::nullopt;
    const auto data = reply.find("resultData");
    if (data == reply.end() || !data->is_string() || data->get<std::string>().empty())
        return std::nullopt;
    // The flag arrives as text and "false" means free: {"resultData":"false"} returns true, and
    // other non-empty text returns false. A bare JSON boolean counts as unreadable.
    return data->get<std::string>() == "false";
}

std::string CloudForm::RefusalMessage(const PlainReply& reply) {
    switch (reply.status) {
        case 0: return CloudLogin::NO_CONNECTION_MESSAGE;
        case 409: return LINKED_ELSEWHERE;
        case 403: return NOT_LINKED;
        case 429: return CloudLogin::TOO_MANY_TRIES_MESSAGE;
        default: return TRY_LATER;
    }
}

}  // namespace qx
