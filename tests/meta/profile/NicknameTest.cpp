// A nickname is checked before it is kept, and kept only once the server
// stored it.
#include <gtest/gtest.h>

#include "NetFixture.h"
#include "data/RankInfo.h"
#include "data/user/UserInfo.h"
#include "meta/profile/NicknameRule.h"
#include "meta/profile/NicknameSave.h"

namespace qx {
namespace {

using nlohmann::json;

// An empty message means the name is accepted. Length is counted in characters after trimming, not
// in bytes: ten Hangul syllables pass although they take 30 bytes in UTF-8, and eleven do not. A
// name that is empty once trimmed gets the same message as one that is too long.
TEST(NicknameRuleTest, LengthAndCharactersAsTheServerTakesThem) {
    const struct {
        const char* name;
        const char* message;
    } cases[] = {
        {"짱구", ""},
        {"  짱구  ", ""},                       // spaces around are trimmed
        {"열글자닉네임입니다", ""},              // 9
        {"가나다라마바사아자차", ""},            // 10
        {"가나다라마바사아자차카", NicknameRule::kTooLong},
        {"", NicknameRule::kTooLong},
        {"   ", NicknameRule::kTooLong},
        {"별\u200B빛", NicknameRule::kBadCharacter},   // zero-width space
        {"a\u202Eb", NicknameRule::kBadCharacter},     // bidirectional override
        {"a\tb", NicknameRule::kBadCharacter},
        {"a\xFF", NicknameRule::kBadCharacter},         // not UTF-8
    };
    for (const auto& c : cases) EXPECT_EQ(NicknameRule::Check(c.name), c.message) << c.name;
}

class NicknameSaveTest : public testing::NetTest {
  protected:
    // The profile is built from the user record, so the record gets its id and old nickname first.
    // The tests then compare both copies of the name.
    NicknameSaveTest() {
        UserInfo::userInfo = std::make_unique<UserInfo>();
        UserInfo::userInfo->userId = "user-1";
        UserInfo::userInfo->_nickname = "짱구";
        MyProfile::BuildFromUserRecord("user-1");
    }
    // The message starts as "unset" so that a routine which ends without writing one is not
    // mistaken for success, which is the empty string. It is shared because the routine writes it
    // while frames run.
    std::string Save(const std::string& name) {
        auto message = std::make_shared<std::string>("unset");
        Run(SaveNicknameOnServer(name, message));
        return *message;
    }
    // The server's reply states the name it now holds, which need not be the name that was sent.
    static json Stored(const std::string& nickname) { return {{"qxUserId", "user-1"}, {"qxNickName", nickname}}; }
};

TEST_F(NicknameSaveTest, AStoredNameIsKept) {
    http->Answer("POST", "v1/qx/save-user-info", Answer(Stored("철수")));
    int changes = 0;
    EventHandler::Get().onChange_nickname.Subscribe([&] { ++changes; });
    EXPECT_EQ(Save("철수"), "");
    EXPECT_EQ(UserInfo::userInfo->_nickname, "철수");
    EXPECT_EQ(MyProfile::myProfile->nickName, "철수");
    EXPECT_EQ(json::parse(SentTo("v1/qx/save-user-info").at(0).body)["qxNickName"], "철수");
    // Listeners hear of the change exactly once for each stored name.
    EXPECT_EQ(changes, 1);
}

TEST_F(NicknameSaveTest, ARefusedOrUnsentNameIsNotKept) {
    const struct {
        const char* name;
        std::function<void(platform::FakeHttpClient&)> serve;
    } cases[] = {
        // The server keeps the old name and lists the member it refused.
        {"refused", [](platform::FakeHttpClient& h) {
             h.Answer("POST", "v1/qx/save-user-info", Answer(Stored("짱구")));
         }},
        {"no answer", [](platform::FakeHttpClient& h) {
             h.Fail("POST", "v1/qx/save-user-info", platform::HttpResult::ConnectionError);
         }},
        {"unknown user", [](platform::FakeHttpClient& h) {
             h.Answer("POST", "v1/qx/save-user-info", Answer(json{{"qxUserId", ""}, {"qxNickName", "철수"}}));
         }},
    };
    // All cases share one fixture, so each must leave the old name in place for the next. The
    // first reply arrives normally but carries the old name, and the third carries the new name
    // with an empty user id: neither an answer nor a matching name is enough by itself.
    for (const auto& c : cases) {
        c.serve(*http);
        EXPECT_EQ(Save("철수"), "닉네임 변경에 실패했습니다") << c.name;
        EXPECT_EQ(UserInfo::userInfo->_nickname, "짱구") << c.name;
        EXPECT_EQ(MyProfile::myProfile->nickName, "짱구") << c.name;
    }
}

TEST_F(NicknameSaveTest, AnInvalidNameIsNeitherSentNorKept) {
    EXPECT_EQ(Save("별\u200B빛"), NicknameRule::kBadCharacter);
    // The rule runs before any request is made, which is why no answer is prepared here.
    EXPECT_TRUE(http->sent.empty());
    EXPECT_EQ(UserInfo::userInfo->_nickname, "짱구");
}

}  // namespace
}  // namespace qx
