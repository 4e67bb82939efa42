/*
 * Checks the small text formats used for content, saved data and display. Most tests are tables of
 * input and expected result, and the parsers differ in what they do with a bad item: drop it,
 * count it as 0 or give up the whole value. The plain TEST cases need no services, while the file
 * and translation tests run on the fakes. The final test swaps in the real file system and the
 * shipped table.
 */
#include <gtest/gtest.h>

#include "DataTestFixture.h"
#include "data/CsvReader.h"
#include "data/DataProcesser.h"
#include "platform/native/FolderResources.h"
#include "platform/native/NativeFileSystem.h"

using namespace qx;
using qx::testing::DataTest;
using IntList = std::vector<int>;
using StrList = std::vector<std::string>;

namespace {

TEST(TextForms, Lists) {
    // Blanks around a number and a plus sign are accepted. What does not fit an int, such as
    // 99999999999, or is not whole, such as 1.5, is left out and not turned into 0.
    const std::pair<const char*, IntList> ints[] = {
        {"", {}},
        {"3,,4", {3, 4}},
        {"1001,1002,x", {1001, 1002}},
        {" 7 ,-2,+5,99999999999,1.5", {7, -2, 5}},
    };
    for (const auto& [text, expected] : ints) {
        EXPECT_EQ(DataProcesser::Get_intList_fromString(text), expected) << text;
    }
    // Quotes are removed anywhere in an item, so b"c becomes bc. An item of nothing but quotes
    // ends up empty and is dropped like other empty ones.
    const std::pair<const char*, StrList> strings[] = {
        {"", {}},
        {"1_1,1_2", {"1_1", "1_2"}},
        {"\"a\",,\"\",b\"c", {"a", "bc"}},
    };
    for (const auto& [text, expected] : strings) {
        EXPECT_EQ(DataProcesser::Get_stringList_fromString(text), expected) << text;
    }
    EXPECT_EQ(DataProcesser::ListToStr(StrList{"a", "b"}), "a,b");
    EXPECT_EQ(DataProcesser::ListToStr(IntList{}), "");
}

TEST(TextForms, TablesDropBadEntriesAndWriteBackWithLeadingComma) {
    // The leading comma yields an empty entry, which is dropped. Writing puts the comma back, so
    // saved text survives a round trip unchanged.
    auto news = DataProcesser::Get_stringDic_fromString(",NewUser:1");
    EXPECT_EQ(news, (std::map<std::string, std::string>{{"NewUser", "1"}}));
    EXPECT_EQ(DataProcesser::GetString_fromDic(news), ",NewUser:1");

    // No colon, a repeated key: dropped; the first value of a key stays.
    EXPECT_EQ(DataProcesser::Get_stringDic_fromString("a:1,b,a:2,c:"),
              (std::map<std::string, std::string>{{"a", "1"}, {"c", ""}}));
    EXPECT_TRUE(DataProcesser::Get_stringDic_fromString("").empty());

    // Keys and values must both be whole numbers. The second 11 is ignored because the first value
    // of a key stays.
    EXPECT_EQ(DataProcesser::Get_intDic_fromString("11:3,12:x,y:4,13:5,11:9 \n"),
              (std::map<int, int>{{11, 3}, {13, 5}}));
    EXPECT_TRUE(DataProcesser::Get_intDic_fromString("  ").empty());
    // The content records read a puzzle's map as the rules do.
    EXPECT_EQ(DataProcesser::Get_intDic_fromString("5:12,05:11"), (std::map<int, int>{{5, 12}}));
}

// All or nothing: anything but exactly two whole numbers gives (0, 0), which a caller cannot tell
// from a real "0,0".
TEST(TextForms, Positions) {
    const std::pair<const char*, engine::Vec2> cases[] = {
        {"3,-4", {3, -4}}, {"", {0, 0}},    {"3", {0, 0}},
        {"1,2,3", {0, 0}}, {"a,2", {0, 0}}, {"1.5,2", {0, 0}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(DataProcesser::GetVector2_fromString(text), expected) << text;
    }
}

TEST(TextForms, PictureLayoutFirstForm) {
    using Picture = std::map<int, IntList>;
    EXPECT_EQ(DataProcesser::Get_pictureInfo_fromString("1:3,4,5/2:6/"),
              (Picture{{1, {3, 4, 5}}, {2, {6}}}));
    // Bad items count as 0; groups without a number or colon are left out.
    EXPECT_EQ(DataProcesser::Get_pictureInfo_fromString("1:3,x,/nogroup/y:1/2:"),
              (Picture{{1, {3, 0, 0}}, {2, {0}}}));
    EXPECT_TRUE(DataProcesser::Get_pictureInfo_fromString("").empty());
}

// Gives one flat list in text order, with the group number repeated for each pair.
TEST(TextForms, PictureLayoutSecondForm) {
    using Blocks = std::vector<PictureBlock>;
    EXPECT_EQ(DataProcesser::Get_pictureInfo_fromString_new("1:0-3,1-4/2:5-6"),
              (Blocks{{1, 0, 3}, {1, 1, 4}, {2, 5, 6}}));
    // Unlike the first form, bad items are dropped: 7 has no dash, a-1 and 2- lack a number, and
    // the group x has none either.
    EXPECT_EQ(DataProcesser::Get_pictureInfo_fromString_new("1:0-3,7,a-1,2-/x:1-1/3:4-5"),
              (Blocks{{1, 0, 3}, {3, 4, 5}}));
}

TEST(TextForms, DisplayNumbers) {
    // Values below 1000 in size are shown as they are, larger ones with two decimals and a unit.
    // Rounding comes after the unit is chosen, so 1999999 is 1.999999M and shows as 2.00M.
    const std::pair<long long, const char*> shortValues[] = {
        {0, "0"},
        {999, "999"},
        {-999, "-999"},
        {1500, "1.50K"},
        {-2500, "-2.50K"},
        {2000000, "2.00M"},
        {1999999, "2.00M"},
        {1000000, "1.00M"},
        {3000000000LL, "3.00B"},
        {1234567890123LL, "1.23T"},
        {INT64_MIN, "-9.22T"},
    };
    for (const auto& [value, expected] : shortValues) {
        EXPECT_EQ(DataProcesser::GetShortValue(value), expected) << value;
    }
    // Costs keep all their digits and just gain group separators.
    EXPECT_EQ(DataProcesser::GetCostValue(1234567), "1,234,567");
    EXPECT_EQ(DataProcesser::GetCostValue(100), "100");
    EXPECT_EQ(DataProcesser::GetCostValue(0), "0");
}

TEST(TextForms, ScheduleNumberGoesFirstInTheObject) {
    // The number is inserted as text directly after the opening brace, with a comma only if
    // members follow. Text that is no object comes back unchanged.
    EXPECT_EQ(DataProcesser::AddOnJson_scheduleNo("{\"resultData\":[]}", 7),
              "{\"scheduleNo\":\"7\",\"resultData\":[]}");
    // An empty object must stay valid JSON.
    EXPECT_EQ(DataProcesser::AddOnJson_scheduleNo("{ }", 7), "{\"scheduleNo\":\"7\" }");
    EXPECT_EQ(DataProcesser::AddOnJson_scheduleNo("not json", 7), "not json");
}

TEST(TextForms, PostDataFragmentsEscapeTexts) {
    // Each fragment begins with a comma, so it can only follow an earlier member. Numbers stay
    // bare, texts are quoted and escaped.
    EXPECT_EQ(DataProcesser::Get_postData("qxHeartCnt", 5), ",\"qxHeartCnt\":5");
    EXPECT_EQ(DataProcesser::Get_postData("qxNickName", "a\"b\\c"),
              ",\"qxNickName\":\"a\\\"b\\\\c\"");
}

TEST(TextForms, CsvRows) {
    // The rows end in four different ways, and each must count as one line end. A comma within
    // quotes belongs to the field, and a row whose first field is empty is skipped, so four data
    // rows give three.
    auto rows = CsvReader::Parse(
        "Key,en\r\n"
        "\"안녕, 친구\",\"Hi, friend\"\n\r"
        ",skipped\n"
        "일,d,extra\r"
        "back\\slash\n");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].at("Key"), "안녕, 친구");
    EXPECT_EQ(rows[0].at("en"), "Hi, friend");
    EXPECT_EQ(rows[1].size(), 2u);  // extra field without a column is dropped
    EXPECT_EQ(rows[2].at("Key"), "backslash");
    // A short row has no entry at all for the missing column, so at("en") would throw here.
    EXPECT_EQ(rows[2].count("en"), 0u);
    EXPECT_TRUE(CsvReader::Parse("Key,en").empty());
}

class FilesTextTest : public DataTest {};

TEST_F(FilesTextTest, ReadTxtAndLocalizedStrings) {
    fakes.files->WriteFile("/data/note.txt", "hello");
    EXPECT_EQ(DataProcesser::ReadTxt("/data/note.txt"), "hello");
    // A missing file gives this message as its text, not an error or an empty result.
    EXPECT_EQ(DataProcesser::ReadTxt("/data/none.txt"), "파일이 없습니다.");

    fakes.resources->texts["LocalizeTable.csv"] = "Key,en\n일,d\n주간 랭킹,Weekly Ranking\n";
    EXPECT_EQ(DataProcesser::GetLocalizedString("일"), "일");  // nothing selected
    Localization::SelectForDeviceLanguage("en");
    EXPECT_EQ(DataProcesser::GetLocalizedString("일"), "d");
    // A text without a translation is returned as it is, so the key doubles as the fallback.
    EXPECT_EQ(DataProcesser::GetLocalizedString("없는 말"), "없는 말");
    Localization::SelectForDeviceLanguage("ko");
    // The table has no ko column; the keys are already Korean.
    EXPECT_EQ(DataProcesser::GetLocalizedString("일"), "일");
}

}  // namespace

namespace {

// The shipped table must parse and give the units the duration texts use.
TEST_F(FilesTextTest, ShippedLocalizeTableTranslatesTheTimeUnits) {
    platform::Services::Install(std::make_unique<platform::FolderResources>(QX_ASSETS_DIR));
    // Installing the real file system replaces the fake one, so this pointer is cleared first to
    // keep it from being used afterwards.
    fakes.files = nullptr;  // replaced by the real file system just below
    platform::Services::Install(std::make_unique<platform::NativeFileSystem>());
    Localization::SelectForDeviceLanguage("en");
    // One of each unit, 90061 seconds in total, so a unit missing from the table would show up in
    // the text.
    EXPECT_EQ(DataProcesser::Get_TimeString(TimeSpan{86400 + 3600 + 60 + 1}, 3), "1d 1h 1m 1s");
    EXPECT_EQ(DataProcesser::GetLocalizedString("주간 랭킹"), "Weekly Ranking");
}

}  // namespace
