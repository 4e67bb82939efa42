// The home's cloud account popups: letters and digits only, 6 to 20 of them,
// for ids and passwords alike; linking needs the id check first; the server's
// answers to the check and its refusals read as the player should see them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/settings/CloudForm.h"
#include "net/CloudLogin.h"
#include "net/ServerAPIManager.h"

namespace {

using qx::CloudForm;

// Checks the rules of the cloud account popups through tables of cases, with no screen or server
// involved. CheckLink and CheckPassword return either the message to show or no value when the
// input may go ahead. ReadIdFree turns a reply body into free, taken or unknown, and
// RefusalMessage turns a reply's status into text. The tests share only the two rule messages, so
// they can run in any order.
const std::string kIdRule = qx::CloudLogin::ID_RULE_MESSAGE;
const std::string kPwRule = qx::CloudLogin::PW_RULE_MESSAGE;

// One row breaks both the id rule and the password rule and expects the id message, which fixes
// the order of those two checks. The other failing rows break one thing each.
TEST(CloudForm, LinkingChecksTheIdThenThePasswordThenTheIdCheck) {
    struct Case {
        const char* what;
        std::string id, pw;
        bool confirmed;
        std::optional<std::string> message;
    };
    // The Korean rows are sized so that length cannot reject them: "비번" is two letters of three
    // UTF-8 bytes, 6 bytes in all, and "abcde한" is 6 letters or 8 bytes. Only a check of the
    // characters themselves turns them down.
    const std::vector<Case> cases = {
        {"5-letter id", "abcde", "secret1", true, kIdRule},
        {"21-letter id", std::string(21, 'a'), "secret1", true, kIdRule},
        {"6-letter id", "abcdef", "secret1", true, std::nullopt},
        {"20-letter id", std::string(20, 'a'), "secret1", true, std::nullopt},
        {"Korean letter in the id", "abcde한", "secret1", true, kIdRule},
        {"space in the id", "abc def", "secret1", true, kIdRule},
        {"symbol in the id", "abc_def", "secret1", true, kIdRule},
        {"empty id and bad password", "", "x", true, kIdRule},
        {"5-letter password", "abcdef", "12345", true, kPwRule},
        {"21-letter password", "abcdef", std::string(21, '1'), true, kPwRule},
        {"symbol in the password", "abcdef", "secret!1", true, kPwRule},
        {"Korean password of 6 bytes", "abcdef", "비번", true, kPwRule},
        {"no id check", "abcdef", "secret1", false, std::string(CloudForm::CHECK_ID_FIRST)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CloudForm::CheckLink(c.id, c.pw, c.confirmed), c.message) << c.what;
    EXPECT_EQ(CloudForm::CheckPassword("abc123"), std::nullopt);
    EXPECT_EQ(CloudForm::CheckPassword("abc 123"), kPwRule);
}

// Free means the quoted text "false" and nothing else. Another text such as "something" counts as
// taken, while an unquoted false, a missing field or a body that is not JSON gives no value, so an
// unclear answer is never read as free.
TEST(CloudForm, TheIdCheckIsFreeOnlyOnAFalseAnswer) {
    struct Case {
        std::string reply;
        std::optional<bool> free;
    };
    const std::vector<Case> cases = {
        {R"({"resultCode":"200","resultMsg":"ok","resultData":"false"})", true},
        {R"({"resultCode":"200","resultMsg":"ok","resultData":"true"})", false},
        {R"({"resultData":"something"})", false},
        {R"({"resultData":""})", std::nullopt},
        {R"({"resultData":false})", std::nullopt},
        {R"({"resultMsg":"ok"})", std::nullopt},
        {"", std::nullopt},
        {"not json", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(CloudForm::ReadIdFree(c.reply), c.free) << c.reply;
}

TEST(CloudForm, ARefusalNamesWhatWentWrongNeverSuccess) {
    struct Case {
        int status;
        std::string message;
    };
    const std::vector<Case> cases = {
        {0, qx::CloudLogin::NO_CONNECTION_MESSAGE},
        {409, CloudForm::LINKED_ELSEWHERE},
        {403, CloudForm::NOT_LINKED},
        {429, qx::CloudLogin::TOO_MANY_TRIES_MESSAGE},
        {500, CloudForm::TRY_LATER},
        {400, CloudForm::TRY_LATER},
    };
    // The equality alone would still hold if a refusal text were reworded to match a success text;
    // the two inequality checks catch that.
    for (const Case& c : cases) {
        qx::PlainReply reply;
        reply.status = c.status;
        const std::string message = CloudForm::RefusalMessage(reply);
        EXPECT_EQ(message, c.message) << c.status;
        EXPECT_NE(message, CloudForm::LINKED);
        EXPECT_NE(message, CloudForm::PW_CHANGED);
    }
}

}  // namespace
