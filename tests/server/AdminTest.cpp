// The admin command line against the database of a running server.
#include "ApiFixture.h"

namespace qxs::testing {
namespace {

class Admin : public ApiTest {};

TEST_F(Admin, SendsMailToOneUserOrToAll) {
    NewUser("one_QX");
    NewUser("two_QX");
    // Both users exist by now, so the mail to all reaches each of them.
    ASSERT_EQ(server.Admin(
                  {"send-mail", "--all", "--item", "4", "--count", "500", "--title", "점검 보상"}),
              0);
    // Only two_QX gets this one, hence the counts of one and two below.
    ASSERT_EQ(server.Admin({"send-mail", "--user", "two_QX", "--item", "503", "--count", "1",
                            "--title", "사과의 선물"}),
              0);
    EXPECT_EQ(Get("/v1/qx/mail?userId=one_QX").data().size(), 1u);
    json mail = Get("/v1/qx/mail?userId=two_QX").data();
    // An ASSERT, because the next line reads the second entry; the list has the later mail last.
    ASSERT_EQ(mail.size(), 2u);
    EXPECT_EQ(mail[1]["qxItemTxt"], "사과의 선물");

    std::string output;
    EXPECT_NE(server.Admin({"send-mail", "--user", "ghost_QX", "--item", "4", "--count", "1",
                            "--title", "x"},
                           &output),
              0);
    EXPECT_NE(
        server.Admin({"send-mail", "--all", "--item", "999999", "--count", "1", "--title", "x"}),
        0);
}

TEST_F(Admin, ShowsAUserAndChecksAndImportsPacks) {
    NewUser("shown_QX", "보여줘");
    std::string output;
    ASSERT_EQ(server.Admin({"show-user", "shown_QX"}, &output), 0);
    // The whole output is parsed, so show-user may print nothing besides the JSON.
    EXPECT_EQ(json::parse(output)["qxNickName"], "보여줘");

    ASSERT_EQ(server.Admin({"check-content"}, &output), 0);
    // The number belongs to the content pack and has to change here when puzzles are added or
    // removed.
    EXPECT_NE(output.find("84 puzzles"), std::string::npos) << output;

    // Import installs a checked copy where --content points; a broken source changes nothing.
    const auto installed = folder.path() / "installed";
    // Started through RunProgram so that --content can name a folder of the test's own. The folder
    // does not exist yet; the import has to create it.
    const std::vector<std::string> importArgs = {
        QX_SERVER_BIN, "--content", installed.string(), "admin", "import-content", QX_CONTENT_DIR};
    ASSERT_EQ(RunProgram(importArgs, &output), 0) << output;
    EXPECT_TRUE(std::filesystem::exists(installed / "pack.json"));
    std::filesystem::create_directories(folder.path() / "broken");
    // The source is an empty folder, so pack.json is what it lacks, and the message has to name
    // that file.
    EXPECT_NE(RunProgram({QX_SERVER_BIN, "--content", installed.string(), "admin", "import-content",
                          (folder.path() / "broken").string()},
                         &output),
              0);
    EXPECT_NE(output.find("pack.json"), std::string::npos) << output;
    // The pack installed by the first import is still in place after the failed one.
    EXPECT_TRUE(std::filesystem::exists(installed / "pack.json"));
}

// A plain TEST, since neither call needs a running server or a database.
TEST(ServerCommandLine, HelpListsTheOptions) {
    std::string output;
    ASSERT_EQ(RunProgram({QX_SERVER_BIN, "--help"}, &output), 0);
    for (const char* option : {"--host", "--port", "--db", "--content", "--static", "--clock-file"})
        EXPECT_NE(output.find(option), std::string::npos) << option;
    // A port that is not a number ends the program with exit code 2.
    EXPECT_EQ(RunProgram({QX_SERVER_BIN, "--port", "http"}, &output), 2);
}

}  // namespace
}  // namespace qxs::testing
