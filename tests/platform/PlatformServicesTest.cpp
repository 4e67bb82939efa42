/*
 * Checks the platform layer towards the desktop: which addresses may be opened, how helper
 * programs are started and how analytics events are written. The browser tests pass in a launcher
 * and a log function that only record, so no real browser or clipboard is touched. The program
 * test starts real commands, and the analytics test writes a real file with the fake clock
 * supplying the time.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Browser.h"
#include "platform/Services.h"
#include "platform/fake/FakeServices.h"
#include "platform/native/ChildProcess.h"
#include "platform/native/NativeAnalytics.h"
#include "platform/native/NativeBrowser.h"

namespace fs = std::filesystem;

namespace {

TEST(PlatformServicesTest, OnlyWebAddressesCountAsPages) {
    struct Case {
        const char* url;
        bool web;
    };
    // An address needs a lower case http or https scheme at its very start, followed by a host
    // that is not empty. Spaces and line breaks are refused anywhere. The leading dash is refused
    // too, as a program could read such an argument as an option.
    const Case cases[] = {
        {"https://shop.example.com/item?id=3", true},
        {"http://127.0.0.1:8080/shop/", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"HTTPS://example.com", false},  // as the server sends them: lower case
        {"https://", false},
        {"https:///path", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--x", false},
        {"-https://example.com", false},
        {"", false},
    };
    // The address is printed with a failure, since the line number is the same for all cases.
    for (const Case& c : cases) EXPECT_EQ(platform::IsWebAddress(c.url), c.web) << c.url;
}

// The desktop browser hands a page to xdg-open as one argument, never through
// a shell, and refuses what is not a web address.
struct Launched {
    std::vector<std::string> arguments;
    std::string input;
    // Tells a program started without input from one given an empty text; both leave input empty.
    bool hadInput = false;
};

TEST(PlatformServicesTest, DesktopBrowserStartsProgramsWithoutAShell) {
    std::vector<Launched> launched;
    std::vector<std::string> log;
    // The launcher reads this by reference, so changing it later also affects browsers that are
    // already built.
    bool startWorks = true;
    auto launcher = [&](const std::vector<std::string>& arguments, const std::string* input) {
        launched.push_back({arguments, input ? *input : "", input != nullptr});
        return startWorks;
    };
    auto logLine = [&](const std::string& line) { log.push_back(line); };

    platform::NativeBrowser withXclip(launcher, logLine, true);
    EXPECT_FALSE(withXclip.OpenPage("https://example.com/a;rm -rf"));  // refused: a space
    // Nothing was recorded, so the address is refused before the launcher is reached.
    ASSERT_EQ(launched.size(), 0u);
    // The characters & and $( ) would mean something to a shell. Here they must arrive unchanged,
    // inside one argument.
    EXPECT_TRUE(withXclip.OpenPage("https://example.com/?a=1&b=$(x)"));
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0].arguments,
              (std::vector<std::string>{"xdg-open", "https://example.com/?a=1&b=$(x)"}));
    EXPECT_FALSE(withXclip.OpenPage("javascript:alert(1)"));
    EXPECT_EQ(launched.size(), 1u);

    withXclip.CopyToClipboard("쿠폰 QX-1234");
    ASSERT_EQ(launched.size(), 2u);
    EXPECT_EQ(launched[1].arguments, (std::vector<std::string>{"xclip", "-selection", "clipboard"}));
    // The text goes to xclip as input and not as an argument, so its length and characters do not
    // matter to the command line.
    EXPECT_TRUE(launched[1].hadInput);
    EXPECT_EQ(launched[1].input, "쿠폰 QX-1234");

    // Without xclip, or when it cannot start, the text goes to the log.
    platform::NativeBrowser plain(launcher, logLine, false);
    // Emptied so that the count below covers this one copy.
    log.clear();
    plain.CopyToClipboard("abc");
    // Still 2: without xclip the launcher is not even tried.
    EXPECT_EQ(launched.size(), 2u);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("abc"), std::string::npos);
    startWorks = false;
    // The address is fine here; the false comes from the launcher and is passed on to the caller.
    EXPECT_FALSE(plain.OpenPage("https://example.com/"));

    int answers = 0;
    // Starts as true, so the false below can only have come from the callback.
    bool sharedAnswer = true;
    plain.Share("제목", "같이 해요", "https://example.com/", [&](bool shared) {
        ++answers;
        sharedAnswer = shared;
    });
    // The callback has run exactly once by the time Share returns, so a caller waiting for the
    // answer is not left hanging.
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(sharedAnswer);
}

TEST(PlatformServicesTest, ProgramsAreStartedOnlyWhenFound) {
    EXPECT_TRUE(platform::ProgramOnPath("sh"));
    EXPECT_FALSE(platform::ProgramOnPath("qx-no-such-program"));
    EXPECT_FALSE(platform::ProgramOnPath("/bin/sh"));  // names only, no paths
    EXPECT_FALSE(platform::StartProgram({"qx-no-such-program", "https://example.com/"}));
    // An empty list has no program name to look up and must be refused, not indexed.
    EXPECT_FALSE(platform::StartProgram({}));
    const std::string input = "text";
    // The command ends without reading its input. That still counts as started, so the unread text
    // must not turn into an error.
    EXPECT_TRUE(platform::StartProgram({"true"}, &input));
}

TEST(PlatformServicesTest, DesktopAnalyticsAppendsOneJsonLinePerEvent) {
    // Kept in a variable because the test moves this fake clock, which stamps the events.
    auto fakes = platform::InstallFakeServices();
    std::string pattern = (fs::temp_directory_path() / "qx-analytics-XXXXXX").string();
    const std::string folder = mkdtemp(pattern.data());
    const std::string file = folder + "/Analytics.log";
    {
        // The block ends the first writer; the later one on the same file must append, which gives
        // 2 + 1 = 3 lines.
        platform::NativeAnalytics analytics(file);
        analytics.LogEvent("puzzle_fail", "level", 12);
        fakes.clock->Advance(5);
        analytics.LogEvent("screen_view", "screen_name", std::string("01_LobbyScene"));
    }
    platform::NativeAnalytics later(file);
    later.LogEvent("screen_view", "detail_num", 3);

    std::ifstream in(file);
    std::vector<nlohmann::json> lines;
    // Each line is parsed by itself, so an event spread over several lines or a broken one throws
    // and fails the test.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], (nlohmann::json{{"at", 1704067200}, {"event", "puzzle_fail"},
                                        {"parameter", "level"}, {"value", 12}}));
    // The value keeps its type: text here, the number 12 in the first line.
    EXPECT_EQ(lines[1]["value"], "01_LobbyScene");
    // The clock moved by 5 between the events: 1704067200 + 5 = 1704067205.
    EXPECT_EQ(lines[1]["at"], 1704067205);
    EXPECT_EQ(lines[2]["parameter"], "detail_num");
    fs::remove_all(folder);
    platform::Services::ResetForTest();
}

}  // namespace
