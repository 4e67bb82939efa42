/*
 * Fills the service registry with new fakes and returns typed pointers to them, so a test can
 * prepare and inspect what other code reaches through Services. The registry is reset first, which
 * ends the pointers of an earlier call.
 */
#include "platform/fake/FakeServices.h"

#include <memory>

#include "platform/Services.h"

namespace platform {

namespace {

template <class Fake>
Fake* Install() {
    auto fake = std::make_unique<Fake>();
    // Taken before the move, which leaves `fake` empty.
    Fake* raw = fake.get();
    Services::Install(std::move(fake));
    return raw;
}

}  // namespace

FakeServices InstallFakeServices() {
    Services::ResetForTest();
    FakeServices fakes{};
    fakes.clock = Install<FakeClock>();
    fakes.files = Install<MemoryFileSystem>();
    fakes.preferences = Install<MemoryPreferences>();
    fakes.device = Install<FakeDevice>();
    fakes.random = Install<SeededRandom>();
    fakes.resources = Install<MemoryResources>();
    fakes.app = Install<FakeApp>();
    fakes.analytics = Install<FakeAnalytics>();
    fakes.push = Install<FakePushMessaging>();
    fakes.browser = Install<FakeBrowser>();
    Services::SetDataFolder("/data");
    return fakes;
}

}  // namespace platform
