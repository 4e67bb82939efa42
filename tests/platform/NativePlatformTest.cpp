/*
 * Tries the native services against the real disk and the build's settings. Each fixture test
 * works in a temporary folder of its own, with the native file system and a seeded random source
 * installed as services. Persistence is shown by building a second object on the same path and
 * reading back what the first one left. The services are shared by the whole process, so the tests
 * reset them before and after use.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/Services.h"
#include "platform/fake/FakeServices.h"
#include "platform/native/JsonFilePreferences.h"
#include "platform/native/NativeApp.h"
#include "platform/native/NativeDevice.h"
#include "platform/native/NativeFileSystem.h"

namespace fs = std::filesystem;

namespace {

// A real folder of its own for each test, removed afterwards.
class NativePlatformTest : public ::testing::Test {
  protected:
    NativePlatformTest() {
        std::string pattern = (fs::temp_directory_path() / "qx-platform-XXXXXX").string();
        // mkdtemp writes the final name over the X characters, so it needs a writable buffer; the
        // result is copied into folder.
        folder = mkdtemp(pattern.data());
        platform::Services::ResetForTest();
        platform::Services::Install(std::make_unique<platform::NativeFileSystem>());
        platform::Services::Install(std::make_unique<platform::SeededRandom>());
    }
    ~NativePlatformTest() override {
        platform::Services::ResetForTest();
        fs::remove_all(folder);
    }

    std::string folder;
    // For direct calls from the tests; the installed service is a separate instance.
    platform::NativeFileSystem files;
};

TEST_F(NativePlatformTest, FilesAreWrittenReplacedAndRenamed) {
    const std::string path = folder + "/a/b/UserInfo.json";
    EXPECT_FALSE(files.WriteFile(path, "x"));  // no folder yet
    ASSERT_TRUE(files.CreateDirectories(folder + "/a/b"));
    // The steps of a replacing save: write the new text beside the file, then rename it over the
    // old one, so the real name never holds half a text.
    ASSERT_TRUE(files.WriteFile(path + ".tmp", "new"));
    ASSERT_TRUE(files.WriteFile(path, "old, and longer"));
    ASSERT_TRUE(files.Rename(path + ".tmp", path));
    EXPECT_EQ(files.ReadFile(path), "new");
    // The old text had 15 characters; a size of 3 shows that none of it is left behind.
    EXPECT_EQ(files.FileSize(path), 3u);
    EXPECT_FALSE(files.Exists(path + ".tmp"));
    EXPECT_TRUE(files.IsDirectory(folder + "/a"));
    EXPECT_TRUE(files.Remove(path));
    // A missing file gives no value at all, which differs from the empty text of an empty file.
    EXPECT_FALSE(files.ReadFile(path));
}

TEST_F(NativePlatformTest, WritesDoNotFollowALinkAtTheDestination) {
    const std::string outside = folder + "/outside.txt";
    files.WriteFile(outside, "keep");
    fs::create_symlink(outside, folder + "/link.txt");
    EXPECT_TRUE(files.IsSymlink(folder + "/link.txt"));
    EXPECT_FALSE(files.IsSymlink(outside));
    // Writing through the link would change a file elsewhere. The call reports failure and the
    // target keeps its text.
    EXPECT_FALSE(files.WriteFile(folder + "/link.txt", "overwritten"));
    EXPECT_EQ(files.ReadFile(outside), "keep");
}

TEST_F(NativePlatformTest, PreferencesSurviveARestart) {
    const std::string path = folder + "/Preferences.json";
    {
        // The block destroys this object before the next one opens the file, so the value read
        // later must come from disk.
        platform::JsonFilePreferences preferences(path);
        EXPECT_EQ(preferences.GetInt("music", 1), 1);
        preferences.SetInt("music", 0);
    }
    platform::JsonFilePreferences again(path);
    EXPECT_TRUE(again.HasKey("music"));
    // The stored 0 differs from the default 1, so a lost setting can't pass for a kept one.
    EXPECT_EQ(again.GetInt("music", 1), 0);

    files.WriteFile(path, "{broken");
    // Text that can't be parsed counts as no preferences; the constructor must not throw.
    EXPECT_FALSE(platform::JsonFilePreferences(path).HasKey("music"));
}

TEST_F(NativePlatformTest, DeviceIdIsMadeOnceAndKept) {
    std::string first = platform::NativeDevice(folder).UniqueId();
    EXPECT_EQ(first.size(), 32u);
    // Each call uses a new object on the same folder, so an equal id means it was read back and
    // not made again.
    EXPECT_EQ(platform::NativeDevice(folder).UniqueId(), first);
    platform::NativeDevice device(folder);
    device.SetLanguage("ko");
    EXPECT_EQ(device.Language(), "ko");
    // The amount depends on the machine, so only its sign is checked.
    EXPECT_GT(device.FreeDiskMiB(), 0);
}

// The version comes from the project's version in CMake; quitting goes to the
// entry point's function and does not end the test program.
TEST(NativeAppTest, KnowsTheBuildsVersionAndQuitsThroughTheEntryPoint) {
    platform::Services::ResetForTest();
    // Nothing is installed at this point, yet app() answers with the build's version: asking for
    // it needs no set-up.
    EXPECT_EQ(platform::Services::app().Version(), QX_PROJECT_VERSION);
    EXPECT_EQ(platform::BuildVersion(), QX_PROJECT_VERSION);

    int quits = 0;
    platform::NativeApp app([&] { ++quits; });
    app.Quit();
    EXPECT_EQ(quits, 1);

    const platform::FakeServices fakes = platform::InstallFakeServices();
    platform::Services::app().Quit();
    // With the fakes installed, a request to quit is merely counted, so game code that quits can
    // run inside a test.
    EXPECT_EQ(fakes.app->quitRequests, 1);
    platform::Services::ResetForTest();
}

}  // namespace
