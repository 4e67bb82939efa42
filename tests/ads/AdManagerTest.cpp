/*
 * Checks how AdManager loads and shows adverts and how it rewards visits to an offer's page. The
 * fixture puts a scripted network, a fixed random draw and a user record in place, then collects
 * what the hub announces in counters and lists. Tests drive both sides by hand: they ask the
 * manager for an advert, let the network fill or fail the request, and step frames so that queued
 * results are acted on. The visit tests move a fake clock between a pause and a resume instead of
 * waiting.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "NetFixture.h"
#include "ads/AdManager.h"
#include "data/LocalDataHandler.h"
#include "data/user/UserInfoHandler.h"
#include "input/Input.h"
#include "platform/ads/fake/ScriptedAdNetwork.h"

namespace qx::testing {
namespace {

using platform::AdFormat;
using platform::ScriptedAd;

// An AdManager on a scripted ad network and the scripted server, a record
// with 10 coins, and counts of what the adverts raised.
class AdManagerTest : public NetTest {
  protected:
    AdManagerTest() {
        auto scripted = std::make_unique<platform::ScriptedAdNetwork>();
        // Taken before the move, because ownership passes to Ads while the tests still need to
        // drive the network.
        network = scripted.get();
        platform::Ads::Install(std::move(scripted));
        // Records the requested range and returns nextDraw whatever the range is, so a test can
        // check the bounds and choose the outcome separately.
        AdManager::randomRange = [this](int min, int max) {
            draws.push_back({min, max});
            return nextDraw;
        };
        UserInfo::userInfo = std::make_unique<UserInfo>();
        UserInfo::userInfo->coinNum = 10;
        auto& hub = EventHandler::Get();
        hub.onGiveUpContinue.Subscribe([this] { ++giveUps; });
        hub.onSet_simpleTextPop.Subscribe(
            [this](engine::GameObject*, const std::string& text) { toasts.push_back(text); });
        hub.onFinish_showAd.Subscribe([this](int type, int amount) { rewards.push_back({type, amount}); });
        ads = engine::GameObject::Create("AdManager")->AddComponent<AdManager>();
    }
    ~AdManagerTest() override {
        // randomRange holds a lambda that captures this fixture, so the static state must not
        // outlive it.
        AdManager::ResetForTest();
        platform::Ads::ResetForTest();
    }

    std::shared_ptr<ScriptedAd> LoadRewarded() {
        ads->LoadRewardedAd(0);
        return network->Fill();
    }
    // Spends the given time outside the game. Each queued event needs its own Step to be
    // delivered, and the clock moves between the two so that the time falls between pause and
    // resume.
    void Away(int seconds) {
        engine::Input::Get().QueuePause(true);
        Step();
        fakes.clock->Advance(seconds);
        engine::Input::Get().QueuePause(false);
        Step();
    }

    platform::ScriptedAdNetwork* network = nullptr;
    AdManager* ads = nullptr;
    int nextDraw = 0;
    std::vector<std::pair<int, int>> draws;
    int giveUps = 0;
    std::vector<std::string> toasts;
    std::vector<std::pair<int, int>> rewards;
};

TEST_F(AdManagerTest, ARewardedAdvertWatchedToTheEndRunsTheCallbackOnceAFrameAfterClosing) {
    auto ad = LoadRewarded();
    ASSERT_TRUE(ads->rewardedAdReady());
    EXPECT_EQ(network->initializations, 1);
    int continues = 0;
    ads->ShowRewardedAd([&] { ++continues; });
    EXPECT_EQ(ad->shows, 1);
    ad->EarnReward();
    ad->Dismiss();
    EXPECT_EQ(continues, 0);  // acted on in the next frame
    Step();
    Step();
    // Two frames were stepped, so a callback that ran again in the second one would show here as
    // 2.
    EXPECT_EQ(continues, 1);
    EXPECT_EQ(giveUps, 0);
    EXPECT_TRUE(toasts.empty());
    EXPECT_FALSE(ads->rewardedAdReady());  // a shown advert is not shown again
}

TEST_F(AdManagerTest, ARewardedAdvertClosedEarlyGivesUpTheContinueWithAToast) {
    auto ad = LoadRewarded();
    int continues = 0;
    ads->ShowRewardedAd([&] { ++continues; });
    // Closed without EarnReward, which is the one difference from the advert watched to its end.
    ad->Dismiss();
    EXPECT_EQ(giveUps, 0);
    Step();
    Step();
    EXPECT_EQ(continues, 0);
    EXPECT_EQ(giveUps, 1);
    EXPECT_EQ(toasts, std::vector<std::string>{"광고 시청이 완료되지 않았습니다!"});
}

TEST_F(AdManagerTest, ARewardedLoadIsTriedThreeTimesAtMostAndAgainOnTheNextStart) {
    ads->LoadRewardedAd(0);
    ASSERT_EQ(network->pending.size(), 1u);
    EXPECT_EQ(network->pending.front().unitId, GameConstant::ADID_playContinue_AOS());
    // The test asks for a load just once; each failure has to make the manager request the next
    // attempt by itself, and the third must leave nothing pending.
    for (int attempt = 0; attempt < 3; ++attempt) network->Fail();
    EXPECT_EQ(network->loadsRequested, 3);
    EXPECT_TRUE(network->pending.empty());
    EXPECT_FALSE(ads->rewardedAdReady());

    // The next puzzle start begins at depth 0 again; the second attempt fills.
    ads->LoadRewardedAd(0);
    network->Fail();
    network->Fill();
    // Three requests from the first start, plus one that failed and one that filled from the
    // second.
    EXPECT_EQ(network->loadsRequested, 5);
    EXPECT_TRUE(ads->rewardedAdReady());
}

TEST_F(AdManagerTest, ARewardedLoadReplacedByANewerStartIsDropped) {
    ads->LoadRewardedAd(0);
    ads->LoadRewardedAd(0);
    // Both requests are pending and the older one is answered first. Its advert must be destroyed
    // instead of kept, and the manager becomes ready only with the second answer.
    auto stale = network->Fill();
    EXPECT_TRUE(stale->destroyed);
    EXPECT_FALSE(ads->rewardedAdReady());
    network->Fill();
    EXPECT_TRUE(ads->rewardedAdReady());
}

TEST_F(AdManagerTest, InterstitialsShowEightTimesInTenAndNeverToNewUsers) {
    struct Case {
        const char* name;
        int draw;
        bool newUser;
        bool loaded;
        bool shown;
    };
    // Draws run from 0 to 9 and 0 to 7 show the advert, so 7 and 8 test the edge. The last two
    // cases use draw 0, which would show, so that the new user or the failed load alone is what
    // prevents it.
    const Case cases[] = {
        {"draw 0", 0, false, true, true},
        {"draw 7", 7, false, true, true},
        {"draw 8", 8, false, true, false},
        {"draw 9", 9, false, true, false},
        {"new user", 0, true, true, false},
        {"load failed", 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ads->LoadInterstitialAd();
        std::shared_ptr<ScriptedAd> ad;
        if (c.loaded)
            ad = network->Fill();
        else
            network->Fail();
        nextDraw = c.draw;
        // Cleared for each case, so the check below proves exactly one draw per call, even for a
        // new user or without a loaded advert.
        draws.clear();
        int after = 0;
        ads->ShowInterstitialAd(c.newUser, [&] { ++after; });
        EXPECT_EQ(draws, (std::vector<std::pair<int, int>>{{0, 9}}));
        // A failed load leaves no advert to ask, which counts as not shown.
        EXPECT_EQ(ad ? ad->shows : 0, c.shown ? 1 : 0);
        if (!c.shown) {
            // The callback must run even when no advert appears, or the flow waiting on it would
            // stop.
            EXPECT_EQ(after, 1);  // at once
            continue;
        }
        Step();
        EXPECT_EQ(after, 0);  // not before the advert closes
        ad->Dismiss();
        Step();
        Step();
        EXPECT_EQ(after, 1);
    }
}

TEST_F(AdManagerTest, AnOfferComesFromTheServerAndAFailedFetchKeepsThePreviousOne) {
    nextDraw = 42;
    http->Answer("GET", "v1/qx/adv-info",
                 Answer({{"qx_adv_no", "42"}, {"qx_adv_type", "1"}, {"qx_mall_url", "https://shop.test/42"}}));
    Run(ads->SetCurrAd(0, 0));
    // The draw of 42 comes from the range 6 to 70 and must reach the server as advNo.
    EXPECT_EQ(draws, (std::vector<std::pair<int, int>>{{6, 70}}));
    ASSERT_EQ(SentTo("v1/qx/adv-info").size(), 1u);
    EXPECT_EQ(platform::FakeHttpClient::QueryValue(SentTo("v1/qx/adv-info")[0].url, "advNo"), "42");
    ASSERT_TRUE(ads->currAdData);
    EXPECT_EQ(ads->currAdData->url, "https://shop.test/42");
    EXPECT_EQ(ads->rewardAmount, 5);
    EXPECT_EQ(ads->adViewingTime_remain, 30.0f);

    http->Answer("GET", "v1/qx/adv-info", Answer({{"qx_adv_no", ""}}));
    Run(ads->SetCurrAd(7, 0));
    http->Fail("GET", "v1/qx/adv-info", platform::HttpResult::ConnectionError);
    Run(ads->SetCurrAd(8, 0));
    ASSERT_TRUE(ads->currAdData);
    // Two further fetches have run, the last ending in a connection error, and the first offer is
    // still held.
    EXPECT_EQ(ads->currAdData->adId, "42");
}

TEST_F(AdManagerTest, OnlyTimeAwayFromTheGameCountsTowardsTheVisit) {
    ads->currAdData = AdData{"42", "1", "https://shop.test/42"};
    ads->rewardAmount = 5;
    ads->adViewingTime_remain = 30;
    Away(20);  // the page is not open yet: nothing counts
    EXPECT_EQ(ads->adViewingTime_remain, 30.0f);

    ASSERT_TRUE(ads->OpenAdPage());
    EXPECT_EQ(fakes.browser->openedPages, std::vector<std::string>{"https://shop.test/42"});
    // These 100 seconds have no pause before them, so the resume that follows must not count them.
    fakes.clock->Advance(100);  // in the game, then a resume without a pause
    engine::Input::Get().QueuePause(false);
    Step();
    Away(10);
    // Of the 30 seconds needed, the 10 spent away are taken off, leaving 20.
    EXPECT_EQ(ads->adViewingTime_remain, 20.0f);
    EXPECT_TRUE(ads->isPlaying);
    EXPECT_TRUE(rewards.empty());
    Away(20);
    EXPECT_FALSE(ads->isPlaying);
    // The next 20 seconds bring the remainder to 0, which ends the visit and announces type 4 with
    // the offer's amount of 5.
    EXPECT_EQ(rewards, (std::vector<std::pair<int, int>>{{4, 5}}));
    Away(40);  // one reward per visit
    EXPECT_EQ(rewards.size(), 1u);
}

TEST_F(AdManagerTest, AnOfferWhosePageCannotOpenCountsNothing) {
    ads->currAdData = AdData{"9", "1", "javascript:alert(1)"};
    // The address is refused, so no visit may begin and no page may be recorded as opened.
    EXPECT_FALSE(ads->OpenAdPage());
    EXPECT_FALSE(ads->isPlaying);
    EXPECT_TRUE(fakes.browser->openedPages.empty());
}

TEST_F(AdManagerTest, AFinishedVisitGrantsItsCoinsSavesAndUploads) {
    ads->currAdData = AdData{"42", "1", "https://shop.test/42"};
    ads->rewardAmount = 5;
    ads->adViewingTime_remain = 30;
    ASSERT_TRUE(ads->OpenAdPage());
    // One second more than the 30 required, so a single absence completes the visit.
    Away(31);
    // The record starts with 10 coins and the offer adds 5. The same total must be in the file on
    // disk, not just in memory.
    EXPECT_EQ(UserInfo::userInfo->coinNum, 15);
    auto saved = LocalDataHandler::LoadJson<UserInfo>(GameConstant::path_userInfo());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->coinNum, 15);
    // The upload gets a few frames to go out; exactly one request also rules out a repeated save.
    for (int frame = 0; frame < 5; ++frame) Step();
    EXPECT_EQ(SentTo("v1/qx/save-user-info").size(), 1u);
}

}  // namespace
}  // namespace qx::testing
