/*
 * Checks the global settings: user id and name, language, server addresses, ad units, file paths
 * and built-in answers. They are static and partly computed when asked, so a test changes a
 * setting or a fake device value and then reads the accessor again.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "DataTestFixture.h"
#include "data/GameConstant.h"
#include "data/Localization.h"

using namespace qx;
using qx::testing::DataTest;

namespace {

class GameConstantTest : public DataTest {};

TEST_F(GameConstantTest, UserIdCarriesTheSuffixOnlyForQx) {
    fakes.device->uniqueId = "device-7";
    EXPECT_EQ(GameConstant::currId(), "device-7_QX");

    // The fake device keeps its id through this reset, so the same device-7 now comes back without
    // the suffix.
    GameConstant::ResetForTest();
    GameConstant::gameType = GameType::VJ;
    EXPECT_EQ(GameConstant::currId(), "device-7");
    EXPECT_EQ(GameConstant::idAdder(), "");
}

TEST_F(GameConstantTest, HostReportedIdReplacesTheUserIdExceptThePlaceholder) {
    fakes.device->uniqueId = "device-7";
    // This one text is ignored and the device id stays. Any other id here replaces the whole
    // value, with no _QX added.
    GameConstant::SetWebUserId("setimmediate");
    EXPECT_EQ(GameConstant::currId(), "device-7_QX");
    GameConstant::SetWebUserId("shop-user-42");
    EXPECT_EQ(GameConstant::currId(), "shop-user-42");
    EXPECT_EQ(GameConstant::webUserId(), "shop-user-42");

    GameConstant::SetWebUserName("");
    EXPECT_EQ(GameConstant::webUserName(), "");
    GameConstant::SetWebUserName("홍길동");
    EXPECT_EQ(GameConstant::webUserName(), "홍길동");
}

TEST_F(GameConstantTest, IsKoreanFollowsTheSelectedLocale) {
    EXPECT_FALSE(GameConstant::IsKorean());  // nothing selected yet
    Localization::SelectForDeviceLanguage("ko");
    EXPECT_TRUE(GameConstant::IsKorean());
    Localization::SelectForDeviceLanguage("en");
    EXPECT_FALSE(GameConstant::IsKorean());
    // With no locale to choose, even "ko" selects nothing.
    Localization::SetAvailableLocales({});  // no locale system
    Localization::SelectForDeviceLanguage("ko");
    EXPECT_FALSE(GameConstant::IsKorean());
}

TEST_F(GameConstantTest, AddressesAreStoredScrambledAndReadInClear) {
    EXPECT_EQ(GameConstant::API.find("http"), std::string::npos);
    EXPECT_EQ(GameConstant::API_COMMON().rfind("http://", 0), 0u);
    EXPECT_EQ(GameConstant::API_COMMON().back(), '/');
    GameConstant::SetApiCommon("http://127.0.0.1:9123/");
    EXPECT_EQ(GameConstant::API_COMMON(), "http://127.0.0.1:9123/");
    // The setter takes a clear address but the field holds another form, so read it through
    // API_COMMON().
    EXPECT_NE(GameConstant::api_common, "http://127.0.0.1:9123/");
}

TEST_F(GameConstantTest, TestBuildsUseTheNetworksTestUnits) {
    // Read before the switch, as the accessor looks at buildMode on each call.
    std::string production = GameConstant::ADID_playContinue_AOS();
    GameConstant::buildMode = GameConstant::BUILD_TEST;
    EXPECT_NE(GameConstant::ADID_playContinue_AOS(), production);
    EXPECT_EQ(GameConstant::INTERSTITIAL_AD_ID_AOS(), "ca-app-pub-3940256099942544/1033173712");
}

TEST_F(GameConstantTest, FilePathsFollowTheDataFolder) {
    EXPECT_EQ(GameConstant::path_userInfo(), "/data/UserInfo.json");
    // The folder is given with its trailing slash, and paths asked for afterwards use it.
    GameConstant::SetDataFolder("/other/");
    EXPECT_EQ(GameConstant::path_scheduleInfo(), "/other/SheduleInfo.json");
    EXPECT_EQ(GameConstant::path_puzzleInfo(), "/other/TotalPuzzleInfo.json");
}

TEST_F(GameConstantTest, BuiltInTextsAreServerAnswers) {
    auto items = nlohmann::json::parse(GameConstant::DEFAULT_ITEMINFO_JSON);
    EXPECT_EQ(items["resultMsg"], "정상처리");
    std::vector<std::string> ids;
    // Item numbers are texts, while qxDownloadNo below is a number. Index 4 there is item 8007.
    for (auto& item : items["resultData"]) ids.push_back(item["qxItemNo"]);
    EXPECT_EQ(ids, (std::vector<std::string>{"1", "3", "4", "8005", "8007"}));
    EXPECT_EQ(items["resultData"][4]["qxDownloadNo"], 10000);

    auto inventory = nlohmann::json::parse(GameConstant::DEFAULT_INVEN_JSON);
    ASSERT_EQ(inventory["resultData"].size(), 3u);
    // The type can be null, so code reading these entries must accept that.
    EXPECT_TRUE(inventory["resultData"][0]["qxItemType"].is_null());
    for (auto& item : inventory["resultData"]) EXPECT_EQ(item["qxItemUseYn"], "Y");
}

}  // namespace
