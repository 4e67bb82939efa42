/*
 * Checks how records and settings are kept on the device. Records go through SaveJson and LoadJson
 * to one file, with the fake file system standing in for broken, missing and half-written files.
 * Settings live in the preferences instead, and loading them fills gaps, writes back and raises an
 * event.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "DataTestFixture.h"
#include "data/LocalDataHandler.h"
#include "ui/EventHandler.h"

using namespace qx;
using qx::testing::DataTest;

namespace {

struct Record {
    int heartNum = 0;
    std::string name;
};
void to_json(nlohmann::json& j, const Record& r) {
    j = {{"heartNum", r.heartNum}, {"name", r.name}};
}
// at() throws for a missing key and get_to for a wrong type; LoadJson must turn both into an empty
// result.
void from_json(const nlohmann::json& j, Record& r) {
    j.at("heartNum").get_to(r.heartNum);
    j.at("name").get_to(r.name);
}

class StorageTest : public DataTest {
  protected:
    const std::string path = "/data/UserInfo.json";
};

TEST_F(StorageTest, SaveAndLoadRoundTrip) {
    EXPECT_TRUE(LocalDataHandler::SaveJson(path, Record{4, "하늘"}));
    auto loaded = LocalDataHandler::LoadJson<Record>(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->heartNum, 4);
    EXPECT_EQ(loaded->name, "하늘");

    // A text is written as it is.
    LocalDataHandler::SaveJson(path, std::string("{\"heartNum\":1,\"name\":\"x\"}"));
    // Serialised as JSON, the text would come back in quotes with its own quotes escaped.
    EXPECT_EQ(*fakes.files->ReadFile(path), "{\"heartNum\":1,\"name\":\"x\"}");
}

TEST_F(StorageTest, LoadGivesNothingForMissingEmptyOrBrokenFiles) {
    EXPECT_FALSE(LocalDataHandler::LoadJson<Record>(path));
    EXPECT_EQ(fakes.files->ReadFile(path), std::optional<std::string>(""));  // created empty
    // The load above created the file, so this one meets an empty file instead of a missing one.
    EXPECT_FALSE(LocalDataHandler::LoadJson<Record>(path));
    fakes.files->WriteFile(path, "{\"heartNum\": 3, \"na");
    EXPECT_FALSE(LocalDataHandler::LoadJson<Record>(path));
    fakes.files->WriteFile(path, "{\"heartNum\": \"three\", \"name\": \"x\"}");
    EXPECT_FALSE(LocalDataHandler::LoadJson<Record>(path));
}

TEST_F(StorageTest, CrashDuringSaveLeavesThePreviousFileWhole) {
    LocalDataHandler::SaveJson(path, Record{5, "before"});
    const std::string before = *fakes.files->ReadFile(path);

    // The next write breaks off after 7 bytes. The old file must stay complete and no .tmp file
    // may remain.
    fakes.files->CrashNextWriteAfter(7);
    EXPECT_FALSE(LocalDataHandler::SaveJson(path, Record{1, "after"}));

    EXPECT_EQ(*fakes.files->ReadFile(path), before);
    EXPECT_EQ(LocalDataHandler::LoadJson<Record>(path)->name, "before");
    EXPECT_FALSE(fakes.files->Exists(path + ".tmp"));
}

TEST_F(StorageTest, SettingsCacheDefaultsToOnAndWritesBack) {
    EventHandler::ResetForTest();
    int raised = 0;
    EventHandler::Get().onChange_bgmSetting.Subscribe([&] { ++raised; });
    // The one stored value, so it is kept. The music 0 passed in below is not stored and gives way
    // to the default 1.
    fakes.preferences->values["sound"] = 0;

    std::map<std::string, int> userSetting{{"music", 0}};
    LocalDataHandler::LoadSettingCache(userSetting);
    EXPECT_EQ(userSetting, (std::map<std::string, int>{{"music", 1}, {"sound", 0}, {"alarm", 1}}));
    EXPECT_EQ(fakes.preferences->values,
              (std::map<std::string, int>{{"music", 1}, {"sound", 0}, {"alarm", 1}}));
    EXPECT_EQ(raised, 1);

    LocalDataHandler::SaveSettingCache("music", 0);
    EXPECT_EQ(fakes.preferences->values["music"], 0);
    // The subscriber refers to the local counter, so it must not outlive this test.
    EventHandler::ResetForTest();
}

}  // namespace
