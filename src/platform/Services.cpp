/*
 * Hands out one shared instance of each platform service from a process-wide registry. A getter
 * fills its empty slot with the native implementation and returns a reference, while Install
 * overwrites the slot for later getter calls. Services that need a path take it from the folder
 * settings when they are built, so folders and replacements have to be set before the first getter
 * call that depends on them.
 */
#include "platform/Services.h"

#include <cstdlib>

#include "platform/native/FolderResources.h"
#include "platform/native/NativeAnalytics.h"
#include "platform/native/NativeApp.h"
#include "platform/native/NativeBrowser.h"
#include "platform/native/JsonFilePreferences.h"
#include "platform/native/NativeClock.h"
#include "platform/native/NativeDevice.h"
#include "platform/native/NativeFileSystem.h"
#include "platform/native/NativePushMessaging.h"
#include "platform/native/NativeRandom.h"

namespace platform {

namespace {

struct Registry {
    std::unique_ptr<Clock> clock;
    std::unique_ptr<FileSystem> files;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<Device> device;
    std::unique_ptr<CryptoRandom> random;
    std::unique_ptr<Resources> resources;
    std::unique_ptr<App> app;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<PushMessaging> push;
    std::unique_ptr<Browser> browser;
    std::unique_ptr<HostPage> hostPage;
    std::string dataFolder;
    std::string assetsFolder;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

// Takes the first choice that applies, ending with a folder relative to the working directory. A
// variable set to an empty string counts as unset. HOME=/h without XDG_DATA_HOME gives
// "/h/.local/share/qxblock".
std::string DefaultDataFolder() {
#ifdef __EMSCRIPTEN__
    return "/data";  // the web shell mounts its persistent store here
#else
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::string(xdg) + "/qxblock";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::string(home) + "/.local/share/qxblock";
    }
    return "qxblock-data";
#endif
}

// Runs `make` only when the slot is empty, so with an installed service neither the native one nor
// any folder lookup inside `make` comes about.
template <class Service, class Make>
Service& GetOrMake(std::unique_ptr<Service>& slot, Make make) {
    if (!slot) slot = make();
    return *slot;
}

}  // namespace

Clock& Services::clock() {
    return GetOrMake(registry().clock, [] { return std::make_unique<NativeClock>(); });
}

FileSystem& Services::files() {
    return GetOrMake(registry().files, [] { return std::make_unique<NativeFileSystem>(); });
}

// The path lookup may in turn create the file system and the data folder. Those calls fill other
// slots than the one being made, so the nesting is harmless.
Preferences& Services::preferences() {
    return GetOrMake(registry().preferences, [] {
        return std::make_unique<JsonFilePreferences>(dataFolder() + "/Preferences.json");
    });
}

Device& Services::device() {
    return GetOrMake(registry().device,
                     [] { return std::make_unique<NativeDevice>(dataFolder()); });
}

CryptoRandom& Services::random() {
    return GetOrMake(registry().random, [] { return std::make_unique<NativeRandom>(); });
}

Resources& Services::resources() {
    return GetOrMake(registry().resources,
                     [] { return std::make_unique<FolderResources>(assetsFolder()); });
}

App& Services::app() {
    return GetOrMake(registry().app, [] { return std::make_unique<NativeApp>(); });
}

Analytics& Services::analytics() {
    return GetOrMake(registry().analytics, [] {
        return std::make_unique<NativeAnalytics>(dataFolder() + "/Analytics.log");
    });
}

PushMessaging& Services::push() {
    return GetOrMake(registry().push, [] { return std::make_unique<NativePushMessaging>(); });
}

Browser& Services::browser() {
    return GetOrMake(registry().browser, [] { return std::make_unique<NativeBrowser>(); });
}

// The base class itself is the default, since its Call and SetAllowedOrigin do nothing.
HostPage& Services::hostPage() {
    return GetOrMake(registry().hostPage, [] { return std::make_unique<HostPage>(); });
}

// Each Install destroys the service it replaces, so references taken from the getter earlier must
// not be used afterwards. Installing null empties the slot, and the next getter call makes the
// native service again.
void Services::Install(std::unique_ptr<Clock> service) {
    registry().clock = std::move(service);
}
void Services::Install(std::unique_ptr<FileSystem> service) {
    registry().files = std::move(service);
}
void Services::Install(std::unique_ptr<Preferences> service) {
    registry().preferences = std::move(service);
}
void Services::Install(std::unique_ptr<Device> service) {
    registry().device = std::move(service);
}
void Services::Install(std::unique_ptr<CryptoRandom> service) {
    registry().random = std::move(service);
}
void Services::Install(std::unique_ptr<Resources> service) {
    registry().resources = std::move(service);
}
void Services::Install(std::unique_ptr<App> service) {
    registry().app = std::move(service);
}

void Services::Install(std::unique_ptr<Analytics> service) {
    registry().analytics = std::move(service);
}
void Services::Install(std::unique_ptr<PushMessaging> service) {
    registry().push = std::move(service);
}
void Services::Install(std::unique_ptr<Browser> service) {
    registry().browser = std::move(service);
}
void Services::Install(std::unique_ptr<HostPage> service) {
    registry().hostPage = std::move(service);
}

// An empty string means that no folder has been chosen yet; the first call then settles the
// default and creates it through the file system installed at that moment.
const std::string& Services::dataFolder() {
    auto& folder = registry().dataFolder;
    if (folder.empty()) {
        folder = DefaultDataFolder();
        files().CreateDirectories(folder);
    }
    return folder;
}

// Trailing slashes go so that appending "/Preferences.json" yields a single separator: "/saves//"
// becomes "/saves", while the size test keeps a lone "/". Services built earlier keep the path
// they were given.
void Services::SetDataFolder(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    registry().dataFolder = std::move(folder);
    files().CreateDirectories(registry().dataFolder);
}

const std::string& Services::assetsFolder() {
    auto& folder = registry().assetsFolder;
    if (folder.empty()) folder = "assets";
    return folder;
}

void Services::SetAssetsFolder(std::string folder) {
    registry().assetsFolder = std::move(folder);
}

// Assigning a fresh Registry destroys the old services and empties both folder strings, so
// references held from before become invalid.
void Services::ResetForTest() {
    registry() = Registry{};
}

}  // namespace platform
