// The sound manager against a recording audio device: which clips of the
// sound folder it plays for the hub's requests, the player's switches and the
// scene changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "RecordingAudioDevice.h"
#include "TempAssets.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Runtime.h"
#include "data/user/UserInfo.h"
#include "layout/SceneManager.h"
#include "sound/ClipTable.h"
#include "sound/SoundManager.h"
#include "ui/EventHandler.h"

namespace {

using qx::SFX;
using qx::SoundManager;
using Names = std::vector<std::string>;

// The event handler, the sound manager, the audio device and the current user are global, so the
// fixture sets them up before each test and clears them after it. Otherwise a manager or a
// listener from one test would answer the next.
class SoundManagerTest : public ::testing::Test {
  protected:
    SoundManagerTest() {
        qx::EventHandler::ResetForTest();
        SoundManager::ResetForTest();
        engine::AudioDevice::Install(device);
        // The files are empty, since the tests look only at clip names. The last two have no
        // number in front.
        for (const char* file : {"22000003_grab.ogg", "22000004_put.ogg", "22000005_line.ogg",
                                 "22000011_combo1.ogg", "22000015_combo5.ogg",
                                 "21000001_furniture.ogg", "11003001_lobby.ogg",
                                 "11001001_store.ogg", "jingle_1.ogg", "readme.txt"})
            assets.Write(std::string("resources/Sound/Audios/") + file, "");
        // The scenes hold no objects, so loading one brings in no second manager.
        for (const char* scene : {"01_LobbyScene", "05_StoreScene", "06_RankScene", "HomeScene"})
            assets.Scene(scene, R"({"objects": []})");
        qx::UserInfo::SetCurrent(qx::UserInfo("listener_QX"));
    }
    ~SoundManagerTest() override {
        engine::AudioDevice::Install(nullptr);
        SoundManager::ResetForTest();
        qx::UserInfo::ResetForTest();
        qx::EventHandler::ResetForTest();
    }

    // Only stores the settings. A manager that is already playing hears of a new music switch
    // through onChange_bgmSetting.
    void Switches(int music, int sound) {
        qx::UserInfo::userInfo->userSetting = {{"music", music}, {"sound", sound}, {"alarm", 1}};
    }
    // The manager listens and has started its music when this returns: tests raise events and read
    // the list without stepping a frame.
    SoundManager& Create() {
        engine::GameObject* object = engine::GameObject::Create("SoundManager");
        return *object->AddComponent<SoundManager>();
    }
    void Raise(SFX code) { qx::EventHandler::Get().playSFX.Raise(code); }
    void LoadScene(const std::string& name) {
        engine::SceneManager::LoadSceneAsync(name);
        // The load is asynchronous and needs frames to finish before a test can look at the music.
        runtime.StepFrames(2);
    }
    // Looks from the newest record back, so it finds the latest music. -1 means that none was
    // started and cannot be mistaken for a real volume.
    float MusicVolume() const {
        for (auto it = device->played.rbegin(); it != device->played.rend(); ++it)
            if (it->loop) return it->volume;
        return -1;
    }

    // Declared first, so it exists before the other members and is destroyed after them.
    engine::Runtime runtime;
    engine_test::TempAssets assets;
    std::shared_ptr<RecordingAudioDevice> device = std::make_shared<RecordingAudioDevice>();
};

// The two switches work differently: with sound off no effect is started at all, while with music
// off the track still starts, at volume 0.
TEST_F(SoundManagerTest, TheSwitchesDecideWhetherEffectsPlayAndHowLoudTheMusicIs) {
    struct Case {
        int music, sound;
        Names effects;
        float musicVolume;
    } cases[] = {
        {1, 1, {"22000004_put"}, 0.5f},
        {1, 0, {}, 0.5f},
        {0, 1, {"22000004_put"}, 0.0f},
        {0, 0, {}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("music " + std::to_string(c.music) + ", sound " + std::to_string(c.sound));
        device->played.clear();
        Switches(c.music, c.sound);
        SoundManager& manager = Create();
        Raise(SFX::PutBlock);
        qx::EventHandler::Get().onLineClear.Raise(10, 1, {}, {});
        const Names expected = c.sound ? Names{"22000004_put", "22000005_line"} : Names{};
        EXPECT_EQ(device->Effects(), expected);
        EXPECT_EQ(device->Music(), Names{"11003001_lobby"});
        EXPECT_FLOAT_EQ(MusicVolume(), c.musicVolume);
        // The manager has to be gone before the next case, or the next one would count as a second
        // manager and remove itself. The frame lets the destruction happen, and the reset drops
        // the old listeners.
        engine::GameObject::Destroy(&manager.gameObject());
        runtime.StepFrames(1);
        qx::EventHandler::ResetForTest();
    }
}

TEST_F(SoundManagerTest, TurningTheMusicSwitchChangesTheVolumeWithoutRestartingTheMusic) {
    Switches(1, 1);
    Create();
    Switches(0, 1);
    qx::EventHandler::Get().onChange_bgmSetting.Raise();
    EXPECT_EQ(device->Music(), Names{"11003001_lobby"});
    EXPECT_FLOAT_EQ(MusicVolume(), 0.0f);
    // The same voice is still going at volume 0, so turning the switch on again needs no restart.
    EXPECT_FALSE(device->played.back().stopped);
}

// Of eight requests five are recorded: two repeats are dropped and one code has no clip. A repeat
// is dropped only when the last code was the same and came less than about 0.1 s before.
TEST_F(SoundManagerTest, ABurstOfOneEffectPlaysOnceButDifferentEffectsAllPlay) {
    Create();
    Raise(SFX::PutBlock);
    Raise(SFX::PutBlock);          // same code at once: dropped
    Raise(SFX::GrabBlock);         // another code: plays
    Raise(SFX::prologueSound);     // code 0 stands for 21000001
    runtime.StepFrames(3);         // 0.05 s
    Raise(SFX::PutBlock);          // last code was another one: plays
    Raise(SFX::PutBlock);          // dropped
    // Three frames make 0.05 s, so a frame is 1/60 s and seven make about 0.117 s, just past the
    // limit.
    runtime.StepFrames(7);         // more than 0.1 s later
    Raise(SFX::PutBlock);
    Raise(SFX::NoSpaceLeft);       // no clip: nothing
    EXPECT_EQ(device->Effects(), (Names{"22000004_put", "22000003_grab", "21000001_furniture",
                                        "22000004_put", "22000004_put"}));
}

TEST_F(SoundManagerTest, TheMusicFollowsTheScenesAndKeepsPlayingWhereTheModeIsTheSame) {
    Create();
    EXPECT_EQ(device->Music(), Names{"11003001_lobby"});
    LoadScene("01_LobbyScene");  // same mode: not restarted
    qx::EventHandler::Get().playBGM.Raise(1);
    EXPECT_EQ(device->Music(), Names{"11003001_lobby"});
    LoadScene("05_StoreScene");
    LoadScene("06_RankScene");
    LoadScene("HomeScene");
    // Four loads and one direct request add only two tracks to the first. The list does not show
    // which of the last two scenes brought the lobby music back, only that it started once.
    EXPECT_EQ(device->Music(), (Names{"11003001_lobby", "11001001_store", "11003001_lobby"}));
    ASSERT_EQ(device->played.size(), 3u);
    EXPECT_TRUE(device->played[0].stopped);
    EXPECT_TRUE(device->played[1].stopped);
    EXPECT_FALSE(device->played[2].stopped);
    EXPECT_NE(SoundManager::soundManager, nullptr);  // it outlived the loads
}

TEST_F(SoundManagerTest, ASecondManagerRemovesItselfAndTheFirstGoesOnPlaying) {
    SoundManager& first = Create();
    Create();
    // Gives the second manager's removal a frame to take effect. One effect and one music track
    // below then show that it neither listens nor plays.
    runtime.StepFrames(1);
    EXPECT_EQ(SoundManager::soundManager, &first);
    Raise(SFX::GrabBlock);
    EXPECT_EQ(device->Effects(), Names{"22000003_grab"});
    EXPECT_EQ(device->Music(), Names{"11003001_lobby"});
}

TEST_F(SoundManagerTest, MusicOfAModeWithoutItsClipFallsBackToTheDefaultMusic) {
    assets.Write("resources/Sound/Audios/10000000_default.ogg", "");
    // Removed before Create, so the manager does not find the store clip when it first looks at
    // the folder. Mode 0 asks for that clip.
    std::filesystem::remove(std::filesystem::path(engine::Resources::root()) / "Sound/Audios/11001001_store.ogg");
    Create();
    qx::EventHandler::Get().playBGM.Raise(0);
    EXPECT_EQ(device->Music(), (Names{"11003001_lobby", "10000000_default"}));
}

TEST_F(SoundManagerTest, MusicThatArrivesAfterTheStartPlaysFromTheNextSceneChange) {
    const auto folder = std::filesystem::path(engine::Resources::root()) / "Sound/Audios";
    // The move takes the clip out of the searched folder and also changes its extension, so it
    // cannot be found as a clip at the start.
    std::filesystem::rename(folder / "11003001_lobby.ogg", folder / "../lobby.later");
    Create();
    EXPECT_EQ(device->Music(), Names{});
    std::filesystem::rename(folder / "../lobby.later", folder / "11003001_lobby.ogg");
    LoadScene("HomeScene");
    EXPECT_EQ(device->Music(), Names{"11003001_lobby"});
    // Now that the music is playing, another scene of the same mode must not start it again.
    LoadScene("01_LobbyScene");
    EXPECT_EQ(device->Music(), Names{"11003001_lobby"});
}

// Needs no fixture, because the list is worked out from the combo alone. Combo 0 gives just the
// clear sound; 7 gives the same pair as 5.
TEST(LineClearSounds, TheComboSoundFollowsTheClearFromComboOneAndStopsGrowingAtFive) {
    struct Case {
        int combo;
        std::vector<SFX> sounds;
    } cases[] = {
        {0, {SFX::LineClear}},
        {1, {SFX::LineClear, SFX::combo1}},
        {4, {SFX::LineClear, SFX::combo4}},
        {5, {SFX::LineClear, SFX::combo5}},
        {7, {SFX::LineClear, SFX::combo5}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SoundManager::LineClearSounds(c.combo), c.sounds) << "combo " << c.combo;
}

TEST(ClipTable, ClipsAreKnownByTheNumberBeforeTheFirstUnderscoreAndTheLastOfACodeWins) {
    std::vector<std::string> warnings;
    auto previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
    });
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    for (const char* name : {"22000004_put", "22000004_put_soft", "2200023_continue", "puzzle_1",
                             "_22000005", "22000006", "12x_clip", "99999999999_long"})
        clips.push_back(engine::AudioClip::Create(name, std::string(name) + ".ogg"));
    const auto table = qx::BuildClipTable(clips);
    // The sink refers to the local `warnings`, so it is replaced before the first ASSERT, which
    // could leave the test early.
    engine::Log::SetSink(previous);

    // Eight names leave three codes. Two share 22000004, and four are dropped without a warning:
    // "puzzle_1" and "12x_clip" are not all digits before the underscore, "_22000005" has nothing
    // there, and 99999999999 is more than a 32-bit integer holds.
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table.at(22000004)->name(), "22000004_put_soft");
    EXPECT_EQ(table.at(2200023)->name(), "2200023_continue");
    EXPECT_EQ(table.at(22000006)->name(), "22000006");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("22000004_put_soft"), std::string::npos);
    // The space after the name matters: without it the search would also match "22000004_put_soft"
    // and prove nothing about the replaced clip.
    EXPECT_NE(warnings[0].find("22000004_put "), std::string::npos);
}

}  // namespace
