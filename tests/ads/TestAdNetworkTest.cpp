/*
 * Checks the built-in test advert network together with its real page layout. The fixture runs a
 * scene at a fixed 60 frames a second with a null renderer, so delays and countdowns are measured
 * in stepped frames and not in real time. Tests load an advert, show it, look for the page's
 * objects by path and tap its button through scripted input.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameObject.h"
#include "core/Runtime.h"
#include "frame/Engine.h"
#include "input/InputScript.h"
#include "layout/Resources.h"
#include "platform/ads/TestAdNetwork.h"
#include "render/Screen.h"
#include "render/null/NullRenderer.h"

namespace {

using platform::AdFormat;
using platform::FullScreenAd;
using platform::TestAdNetwork;

constexpr float kFrame = 1.0f / 60;

// Our test network with its real page template, on a stepped clock.
class TestAdNetworkTest : public ::testing::Test {
  protected:
    TestAdNetworkTest() {
        engine::Screen::SetSize(1080, 1920);
        engine::Engine::Ensure().SetBackend(&null_);
        engine::Resources::SetRoot(QX_ASSETS_DIR "/resources");
        // The failure count is static and would carry over from another test, so it is reset both
        // before and after each one.
        TestAdNetwork::SetLoadFailures(0);
    }
    ~TestAdNetworkTest() override {
        TestAdNetwork::SetLoadFailures(0);
        // null_ is a member of this fixture, so the engine must let go of it before it is
        // destroyed.
        engine::Engine::Ensure().SetBackend(nullptr);
        runtime.scene().Clear();
        engine::Resources::ResetForTest();
    }

    void Seconds(double seconds) {
        // The added 0.5 rounds to the nearest frame, so 5.3 seconds give 318 frames even if the
        // product falls slightly short.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) runtime.Step(kFrame);
    }
    // Loads an advert and reports the answer after the network's delay.
    std::shared_ptr<FullScreenAd> Load(AdFormat format, std::string* error = nullptr) {
        std::shared_ptr<FullScreenAd> loaded;
        bool answered = false;
        network.Load(format, "unit-1", [&](std::shared_ptr<FullScreenAd> ad, const std::string& e) {
            answered = true;
            loaded = std::move(ad);
            if (error) *error = e;
        });
        // One frame comes first to prove that the answer is not immediate; the full delay then
        // follows. The callback writes to locals by reference, so it has to run before this
        // function returns.
        runtime.Step(kFrame);
        EXPECT_FALSE(answered) << "a load answers only after the network's delay";
        Seconds(TestAdNetwork::kLoadSeconds);
        EXPECT_TRUE(answered);
        return loaded;
    }
    engine::GameObject* Shown(const char* name) {
        engine::GameObject* found = runtime.scene().Find(std::string("TestAdPage/") + name);
        // An object that exists but is hidden also gives null, so tests can ask simply whether it
        // is visible.
        return found && found->activeInHierarchy() ? found : nullptr;
    }
    void Tap(const std::string& path) {
        engine::InputScript script = *engine::InputScript::Parse("1 tap " + path, nullptr);
        for (int i = 0; i < 3; ++i) {
            script.Feed();
            runtime.Step(kFrame);
        }
    }

    engine::Runtime runtime;
    engine::NullRenderer null_;
    TestAdNetwork network;
};

TEST_F(TestAdNetworkTest, ThePageCountsDownToTheRewardAndClosesByItsButton) {
    struct Case {
        const char* name;
        AdFormat format;
        double closeAfter;      // seconds after showing
        bool closeShownAtOnce;  // the close button from the start
        bool rewarded;
    };
    // The two rewarded cases differ in time alone: closing after about 5.5 seconds earns the
    // reward, closing after 2 does not. The interstitial starts without a close button and must
    // have one by the time of the tap.
    const Case cases[] = {
        {"rewarded, watched", AdFormat::Rewarded, 5.5, true, true},
        {"rewarded, closed early", AdFormat::Rewarded, 2.0, true, false},
        {"interstitial", AdFormat::Interstitial, 3.5, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto ad = Load(c.format);
        ASSERT_TRUE(ad);
        ASSERT_TRUE(ad->CanShow());
        int rewards = 0, closes = 0;
        ad->closed.Subscribe([&] { ++closes; });
        ad->Show([&] { ++rewards; });
        EXPECT_FALSE(ad->CanShow());
        runtime.Step(kFrame);
        ASSERT_NE(Shown("Countdown/Text_countdown"), nullptr);
        EXPECT_EQ(Shown("Btn_close") != nullptr, c.closeShownAtOnce);
        // Stops 0.2 seconds early, leaving room for the frames that the tap itself takes.
        Seconds(c.closeAfter - 0.2);
        ASSERT_NE(Shown("Btn_close"), nullptr);
        Tap("TestAdPage/Btn_close");
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(rewards, c.rewarded ? 1 : 0);
        // The page is looked for one frame after closing, when its object must be gone from the
        // scene.
        runtime.Step(kFrame);
        EXPECT_EQ(runtime.scene().Find("TestAdPage"), nullptr);
    }
}

TEST_F(TestAdNetworkTest, ItFailsTheLoadsItIsToldTo) {
    TestAdNetwork::SetLoadFailures(2);
    std::string error;
    EXPECT_EQ(Load(AdFormat::Rewarded, &error), nullptr);
    EXPECT_FALSE(error.empty());
    // Both formats draw on the same count, so this load uses up the second failure and the next
    // one succeeds.
    EXPECT_EQ(Load(AdFormat::Interstitial), nullptr);
    EXPECT_NE(Load(AdFormat::Rewarded), nullptr);

    // With -1 the failures do not run out, which four loads in a row check.
    TestAdNetwork::SetLoadFailures(-1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Load(AdFormat::Rewarded), nullptr);
}

}  // namespace
