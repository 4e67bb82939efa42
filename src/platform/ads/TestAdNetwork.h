#pragma once

#include <memory>
#include <string>

#include "core/Object.h"
#include "platform/ads/AdNetwork.h"

namespace engine {
class GameObject;
}

namespace platform {

// Our own advert network, the same on every target: a load answers after
// kLoadSeconds of real time, and a shown advert is the full-screen page
// "00_Common/TestAdPage" (TestAdPage) with its countdown and close button.
// It can be told to fail loads, so that every path of the game's advert code
// can be played: SetLoadFailures(n) fails the next n loads, -1 every load.
// On the desktop QX_TEST_AD_FAILURES=<n> in the environment does the same.
class TestAdNetwork : public AdNetwork {
  public:
    static constexpr double kLoadSeconds = 0.25;
    static constexpr const char* kPageTemplate = "00_Common/TestAdPage";

    TestAdNetwork();

    void Initialize() override {}
    void Load(AdFormat format, const std::string& unitId, LoadCallback done) override;

    static void SetLoadFailures(int count);
    static int loadFailures();

  private:
    engine::GameObject* Host();
    engine::Ref<engine::GameObject> host_;
};

}  // namespace platform
