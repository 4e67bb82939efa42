/*
 * Checks who gets called when an event is raised on the process-wide hub. A subscription may name
 * an owning game object, and then it goes quiet once that object's scene is unloaded; one without
 * an owner is dropped by a reset. Since the hub is shared, the fixture resets it before and after
 * each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/GameObject.h"
#include "core/Runtime.h"
#include "ui/EventHandler.h"

using namespace qx;

namespace {

class EventHandlerTest : public ::testing::Test {
protected:
    void SetUp() override { EventHandler::ResetForTest(); }
    void TearDown() override { EventHandler::ResetForTest(); }
    engine::Runtime runtime;
};

TEST_F(EventHandlerTest, HubIsOneProcessWideObject) {
    EXPECT_EQ(&EventHandler::Get(), EventHandler::eventHandler);
}

TEST_F(EventHandlerTest, AfterASceneChangeOnlyLiveScreensAreCalled) {
    auto& hub = EventHandler::Get();
    std::vector<std::string> calls;
    engine::GameObject* oldScreen = engine::GameObject::Create("LobbyUI");
    hub.onChange_hearts.Subscribe(oldScreen, [&](int n) { calls.push_back("old" + std::to_string(n)); });
    runtime.scene().UnloadScene();
    engine::GameObject* newScreen = engine::GameObject::Create("HomeUI");
    hub.onChange_hearts.Subscribe(newScreen, [&](int n) { calls.push_back("new" + std::to_string(n)); });
    // A subscription left over from the unloaded screen would add "old4" to the list.
    hub.onChange_hearts.Raise(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"new4"}));
}

TEST_F(EventHandlerTest, ResetDropsEverySubscription) {
    auto& hub = EventHandler::Get();
    int calls = 0;
    hub.onGameLevelStart.Subscribe([&] { ++calls; });
    EventHandler::ResetForTest();
    // The hub is fetched again, so the check does not rely on the earlier reference outliving the
    // reset.
    EventHandler::Get().onGameLevelStart.Raise();
    EXPECT_EQ(calls, 0);
}

TEST_F(EventHandlerTest, NetworkErrorCarriesItsRetry) {
    auto& hub = EventHandler::Get();
    int retried = 0;
    hub.onNetworkError.Subscribe([](const std::string&, int type, std::function<void()> retry) {
        // The listener decides whether to retry; here it does so only for type 1, the type raised
        // below.
        if (type == 1) retry();
    });
    hub.onNetworkError.Raise("네트워크 오류", 1, [&] { ++retried; });
    EXPECT_EQ(retried, 1);
}

}  // namespace
