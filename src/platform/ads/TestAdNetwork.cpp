/*
 * Imitates an ad network without contacting one. Load starts a routine that waits a fixed time and
 * then answers with a TestAd or, while failures are requested, with an error. Showing the advert
 * opens a page that gets the reward callback and a close callback, and the latter raises the
 * advert's closed event.
 */
#include "platform/ads/TestAdNetwork.h"

#include <cstdlib>

#include "core/GameObject.h"
#include "layout/SceneLoader.h"
#include "platform/ads/TestAdPage.h"
#include "routine/Waits.h"

namespace platform {

namespace {

// Shared by all instances: a positive number counts down with each load, 0 means success, and a
// negative number fails loads until it is changed.
int& failures() {
    static int remaining = 0;
    return remaining;
}

// A loaded test advert: showing it opens the advert page.
class TestAd : public FullScreenAd, public std::enable_shared_from_this<TestAd> {
  public:
    TestAd(AdFormat format, std::string unitId) : format_(format), unitId_(std::move(unitId)) {}

    AdFormat format() const override { return format_; }
    bool CanShow() const override { return !shown_ && !destroyed_; }
    std::string ResponseInfo() const override { return "test network, unit " + unitId_; }
    void Destroy() override { destroyed_ = true; }

    void Show(std::function<void()> onRewardEarned) override {
        if (!CanShow()) return;
        shown_ = true;
        // The page's callback holds only a weak reference, so an open page does not keep the
        // advert alive. If the advert is gone by then, closing raises nothing.
        std::weak_ptr<TestAd> self = shared_from_this();
        auto onClosed = [self] {
            if (auto ad = self.lock()) ad->closed.Raise();
        };
        engine::GameObject* page = engine::SceneLoader::Instantiate(TestAdNetwork::kPageTemplate);
        if (!page) {
            // Without a page the advert counts as closed at once and no reward is given, so a
            // caller waiting for closed is not left hanging.
            onClosed();
            return;
        }
        engine::GameObject::DontDestroyOnLoad(page);
        page->AddComponent<TestAdPage>()->Open(format_, std::move(onRewardEarned), onClosed);
    }

  private:
    AdFormat format_;
    std::string unitId_;
    bool shown_ = false;
    bool destroyed_ = false;
};

// Parameters are taken by value because the routine outlives the Load call that started it.
engine::Routine AnswerLoad(AdFormat format, std::string unitId, AdNetwork::LoadCallback done,
                           bool fail) {
    co_await engine::WaitRealtime(TestAdNetwork::kLoadSeconds);
    if (fail)
        done(nullptr, "test network: told to fail this load (unit " + unitId + ")");
    else
        done(std::make_shared<TestAd>(format, unitId), "");
}

}  // namespace

TestAdNetwork::TestAdNetwork() {
    if (const char* told = std::getenv("QX_TEST_AD_FAILURES"); told && *told)
        SetLoadFailures(std::atoi(told));
}

void TestAdNetwork::SetLoadFailures(int count) {
    failures() = count;
}

int TestAdNetwork::loadFailures() {
    return failures();
}

void TestAdNetwork::Load(AdFormat format, const std::string& unitId, LoadCallback done) {
    // The outcome is fixed when the load is requested, not when it is answered. With a count of 2,
    // the first two requests fail and the third succeeds.
    bool fail = failures() != 0;
    if (failures() > 0) --failures();
    engine::StartRoutine(Host(), AnswerLoad(format, unitId, std::move(done), fail));
}

// The routines of pending loads live on an object of their own that survives
// scene changes.
engine::GameObject* TestAdNetwork::Host() {
    if (!host_) {
        engine::GameObject* host = engine::GameObject::Create("TestAdNetwork");
        engine::GameObject::DontDestroyOnLoad(host);
        host_ = host;
    }
    return host_.get();
}

}  // namespace platform
