/*
 * Builds the puzzle scene over hand-made data and gives tests helpers to look at its screen and
 * press its buttons. The constructor installs the fakes and the advert script, LoadStage fills the
 * static data holders and the session hook and then loads the scene, and the path helpers search
 * that loaded scene. Nearly all of this state is static, so the destructor resets it for the next
 * test. A test therefore calls LoadStage before it taps or reads anything.
 */
#pragma once

// The puzzle scene with a stage place of three puzzles behind it, wired to
// the user record as in the client, with the scripted advert network.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PuzzleSceneFixture.h"
#include "ads/AdManager.h"
#include "app/AppReset.h"
#include "app/PuzzleWiring.h"
#include "data/GameConstant.h"
#include "data/PlaceInfo.h"
#include "data/PuzzleInfo.h"
#include "data/ScheduleInfo.h"
#include "data/user/UserInfo.h"
#include "data/user/UserState.h"
#include "platform/Services.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/fake/ScriptedAdNetwork.h"
#include "platform/fake/FakeServices.h"
#include "puzzle/LevelDef.h"
#include "sound/SFX.h"
#include "ui/Selectable.h"
#include "ui/Text.h"

namespace scene_test {

inline constexpr int kPlace = 101;
inline const std::vector<int> kPuzzles = {201, 202, 203};

// Every cell taken: no piece fits anywhere.
inline std::string FullBoard() {
    std::string map;
    // Yields "0:11,1:11," and so on up to "63:11,"; the last entry keeps its comma too.
    for (int i = 0; i < 64; ++i) map += std::to_string(i) + ":11,";
    return map;
}

class PuzzleScreenFixture : public PuzzleSceneFixture {
  protected:
    PuzzleScreenFixture() {
        fakes = platform::InstallFakeServices();
        qx::ResetAppForTest();
        auto network = std::make_unique<platform::ScriptedAdNetwork>();
        // The raw pointer is taken before the move gives the network away; after it, `network` no
        // longer leads to the object.
        ads = network.get();
        platform::Ads::Install(std::move(network));
        // Pins the manager's draws to the lower bound, so a call with (1, 100) gives 1. It is set
        // before the component is added, so no draw of the component comes earlier.
        qx::AdManager::randomRange = [](int min, int) { return min; };
        engine::Resources::SetRoot(std::string(QX_ASSETS_DIR) + "/resources");
        engine::GameObject::Create("AdManager")->AddComponent<qx::AdManager>();
    }
    ~PuzzleScreenFixture() {
        // The hook is static, so the one LoadStage set would otherwise still be there for the next
        // test.
        qx::PuzzleSession::wire = nullptr;
        qx::AdManager::ResetForTest();
        platform::Ads::ResetForTest();
        qx::ResetAppForTest();
        platform::Services::ResetForTest();
    }

    // A normal place of three stage puzzles with the given map and goal, the
    // user at its `level`-th; the game wired to the record, drawing the
    // lowest number whenever it draws (so a loss always offers the continue).
    void LoadStage(int level, int type, const std::string& map, const std::string& goal,
                   int height = 1920) {
        auto schedule = std::make_shared<qx::ScheduleInfo>();
        schedule->placeList = {kPlace};
        qx::ScheduleInfo::si = schedule;
        auto places = std::make_shared<qx::PlaceInfoManager>();
        auto place = std::make_shared<qx::PlaceInfo>();
        place->placeNo = kPlace;
        place->type = qx::GameConstant::TYPE_PLACE_NORMAL;
        place->puzzles = kPuzzles;
        places->totalPlaceInfo.Add(kPlace, place);
        qx::PlaceInfoManager::pm = places;
        auto puzzles = std::make_shared<qx::PuzzleInfoManager>();
        // The three puzzles differ only in their number; type, map and goal are shared.
        for (int no : kPuzzles)
            puzzles->totalPuzzleInfo.Add(no, std::make_shared<qx::PuzzleInfo>(no, type, map, goal));
        qx::PuzzleInfoManager::pm = puzzles;
        qx::UserInfo user("screen_QX");
        // This is 1 and not kPlace: the record does not carry the place's own number, 101, in this
        // field.
        user.currPlaceNum = 1;
        user.placePuzzleLevel = level;
        qx::UserInfo::SetCurrent(user);
        // The override comes after WirePuzzleGame so that it replaces whatever that call left in
        // randomRange.
        qx::PuzzleSession::wire = [](qx::GameServices& services, engine::GameObject& game) {
            qx::WirePuzzleGame(services, game);
            services.randomRange = [](int min, int) { return min; };
        };
        qx::PuzzleLaunch launch;
        // `level` counts from 1, so 2 launches kPuzzles[1], puzzle 202. The index is unchecked:
        // `level` must be 1 to 3.
        launch.level = kPuzzles[static_cast<size_t>(level - 1)];
        launch.randomSeed = 3;
        // The data holders, the user and the hook must be in place by now, since the game starts
        // here. The loop after it looks at the queue again each time, so a request added during a
        // Fill is served too.
        Load(1080, height, launch);
        while (!ads->pending.empty()) ads->Fill();  // the adverts the game asked for when it started
    }

    engine::GameObject* At(const std::string& path) { return runtime.scene().Find("Canvas/" + path); }
    // False for a missing object as well as a hidden one, so a false answer does not prove that
    // the path exists.
    bool Shown(const std::string& path) {
        engine::GameObject* o = At(path);
        return o && o->activeInHierarchy();
    }
    std::string TextAt(const std::string& path) {
        engine::GameObject* o = At(path);
        auto* text = o ? o->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    engine::Button* ButtonAt(const std::string& path) {
        engine::GameObject* o = At(path);
        return o ? o->GetComponent<engine::Button>() : nullptr;
    }
    // Press is called on the button directly, so the check that it is visible has to be made here.
    // A failed ASSERT leaves only this helper; the calling test goes on.
    void Tap(const std::string& path) {
        engine::Button* button = ButtonAt(path);
        ASSERT_NE(button, nullptr) << path;
        ASSERT_TRUE(Shown(path)) << path;
        button->Press();
        Steps(1);
    }
    // Sixty steps make a second, rounded to the nearest step: 0.01 is 0.6 of a step and runs one,
    // where plain truncation would run none.
    void Seconds(float seconds) { Steps(static_cast<int>(seconds * 60 + 0.5f)); }
    // Down and up get a step each, so the game meets them in separate frames.
    void Key() {
        engine::Input::Get().QueueKey(engine::KeyCode::Escape, true);
        Steps(1);
        engine::Input::Get().QueueKey(engine::KeyCode::Escape, false);
        Steps(1);
    }
    // Drops the piece of slot 0 at the top left of an empty board.
    void DropFirstPiece() {
        qx::BlockBehavior* piece = Slot(0);
        ASSERT_NE(piece, nullptr);
        HoldAnchored(*piece, 0, 0);
        Release();
        Steps(2);
    }
    // Counts loads during the action and the ten steps after it, so a load that starts a few
    // frames late is included. The handler refers to the local counter and must be unsubscribed
    // before the return.
    int ScenesLoadedWhile(const std::function<void()>& action) {
        int loads = 0;
        auto& loaded = engine::SceneManager::Get().sceneLoaded;
        const auto id = loaded.Subscribe([&](const std::string&) { ++loads; });
        action();
        Steps(10);
        loaded.Unsubscribe(id);
        return loads;
    }

    platform::FakeServices fakes{};
    platform::ScriptedAdNetwork* ads = nullptr;
};

}  // namespace scene_test
