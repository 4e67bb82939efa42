// Mail: list, receive one, receive all, delete.
#include "game/KoreanTime.h"
#include "http/Envelope.h"
#include "http/Input.h"
#include "http/Routes.h"

namespace qxs::http {
namespace {

json MailWire(const store::MailRow& mail) {
    return {{"qxMailNo", mail.mailNo},
            {"qxItemNo", mail.itemNo},
            {"qxItemCnt", mail.count},
            {"qxItemTxt", mail.title},
            {"qxMailReceiveYn", mail.received ? "Y" : "N"},
            {"qxMailExpDate", kst::FormatRecordTime(mail.expiresAt)}};
}

json MailListWire(const std::vector<store::MailRow>& mails) {
    // Starting from an array makes an empty mail box serialise as [], where a default json value
    // would give null.
    json out = json::array();
    for (const auto& mail : mails) out.push_back(MailWire(mail));
    return out;
}

}  // namespace

void AddMailRoutes(ApiServer& api, Services& s) {
    api.Get("/v1/qx/mail", [&s](const httplib::Request& req) {
        const std::string userId = s.RequireUser(req, UserIdParam(req, "userId"));
        // A week that has just ended pays out before the mail box is read.
        s.CurrentRankPeriod();
        return MailListWire(s.storage.Mail(userId));
    });

    api.Post("/v1/qx/mail/receive", [&s](const httplib::Request& req) {
        const std::string userId = s.RequireUser(req, UserIdParam(req, "userId"));
        // Zero and negative numbers are refused here, before the storage is asked.
        const int64_t mailNo = IntParam(req, "mailNo", 1, INT64_MAX);
        // The storage gets a lookup instead of a finished grant, because the request names only
        // the mail and the handler does not know which item it holds.
        auto grant = [&s](int itemNo) { return s.GrantFor(itemNo); };
        // Each refusal throws, so the code after the switch runs only for a mail that was received
        // by this very call.
        switch (s.storage.ReceiveMail(userId, mailNo, s.Now(), grant)) {
            case store::MailResult::Received:
                break;
            case store::MailResult::NotFound:
                throw ApiError(404, "no such mail");
            case store::MailResult::AlreadyReceived:
                throw ApiError(409, "the mail was received already");
            case store::MailResult::Expired:
                throw ApiError(409, "the mail has expired");
        }
        // ReceiveMail gives back only a status, so the box is read again to answer with the mail's
        // state after the change.
        for (const auto& mail : s.storage.Mail(userId))
            if (mail.mailNo == mailNo) return MailWire(mail);
        // The receive has already succeeded at this point, so a mail that the box no longer lists
        // gives an empty object and not an error.
        return json::object();
    });

    api.Post("/v1/qx/mail/receive-all", [&s](const httplib::Request& req) {
        const std::string userId = s.RequireUser(req, UserIdParam(req, "userId"));
        auto grant = [&s](int itemNo) { return s.GrantFor(itemNo); };
        // The answer is the list that ReceiveAllMail returns, not a second read of the box as in
        // the single receive.
        return MailListWire(s.storage.ReceiveAllMail(userId, s.Now(), grant));
    });

    api.Post("/v1/qx/mail/delete", [&s](const httplib::Request& req) {
        const std::string userId = s.RequireUser(req, UserIdParam(req, "userId"));
        const int64_t mailNo = IntParam(req, "mailNo", 1, INT64_MAX);
        if (!s.storage.DeleteMail(userId, mailNo)) throw ApiError(404, "no such mail");
        // The client gets the JSON text "1", quotes included, not a number.
        return json("1");
    });
}

}  // namespace qxs::http
