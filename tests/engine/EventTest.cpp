/*
 * Checks how an event calls its subscribers: in the order they subscribed, with the raised
 * arguments, leaving out those whose owner is gone, and with changes made while it is being
 * raised.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/Event.h"
#include "core/GameObject.h"
#include "core/Runtime.h"

using namespace engine;

namespace {

TEST(EventTest, RaisesInSubscriptionOrderWithArguments) {
    Event<int, const char*> event;
    std::vector<std::string> calls;
    event.Subscribe([&](int n, const char* s) { calls.push_back("a" + std::to_string(n) + s); });
    event.Subscribe([&](int n, const char* s) { calls.push_back("b" + std::to_string(n) + s); });
    event.Raise(7, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a7x", "b7x"}));
}

TEST(EventTest, NoSubscribersDoesNothing) {
    Event<> event;
    event.Raise();
    EXPECT_EQ(event.subscriberCount(), 0u);
}

TEST(EventTest, SkipsSubscribersWhoseOwnerIsDestroyed) {
    Runtime runtime;
    Event<> event;
    std::vector<int> calls;
    GameObject* screen = GameObject::Create("OldScreen");
    GameObject* keeper = GameObject::Create("Keeper");
    GameObject::DontDestroyOnLoad(keeper);
    event.Subscribe(screen, [&] { calls.push_back(1); });
    event.Subscribe(keeper, [&] { calls.push_back(2); });
    // Destroys the first owner; the second survives because it was marked DontDestroyOnLoad.
    runtime.scene().UnloadScene();  // a scene change
    event.Raise();
    EXPECT_EQ(calls, (std::vector<int>{2}));
    EXPECT_EQ(event.subscriberCount(), 1u);
}

TEST(EventTest, ChangesDuringARaiseTakeEffectSafely) {
    Event<> event;
    std::vector<int> calls;
    Event<>::SubscriptionId self = 0;
    // The callback captures the id by reference, since it is only assigned once Subscribe returns.
    self = event.Subscribe([&] {
        calls.push_back(1);
        event.Unsubscribe(self);
        event.Subscribe([&] { calls.push_back(3); });
    });
    event.Subscribe([&] { calls.push_back(2); });
    event.Raise();
    event.Raise();
    // The first raise gives 1 and 2: removing itself doesn't make the event skip the next
    // subscriber, and the new one waits. The second raise gives 2 and 3.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2, 3}));
}

}  // namespace
