#pragma once

#include <memory>
#include <string>

#include "platform/Analytics.h"
#include "platform/App.h"
#include "platform/Browser.h"
#include "platform/Clock.h"
#include "platform/CryptoRandom.h"
#include "platform/Device.h"
#include "platform/FileSystem.h"
#include "platform/HostPage.h"
#include "platform/Preferences.h"
#include "platform/PushMessaging.h"
#include "platform/Resources.h"

namespace platform {

// The one registry through which the game reaches its platform services.
// Each service is created on first use from the native implementation unless
// one was installed before (the entry points install theirs, tests install fakes).
class Services {
  public:
    static Clock& clock();
    static FileSystem& files();
    static Preferences& preferences();
    static Device& device();
    static CryptoRandom& random();
    static Resources& resources();
    static App& app();
    static Analytics& analytics();
    static PushMessaging& push();
    static Browser& browser();
    static HostPage& hostPage();

    static void Install(std::unique_ptr<Clock> service);
    static void Install(std::unique_ptr<FileSystem> service);
    static void Install(std::unique_ptr<Preferences> service);
    static void Install(std::unique_ptr<Device> service);
    static void Install(std::unique_ptr<CryptoRandom> service);
    static void Install(std::unique_ptr<Resources> service);
    static void Install(std::unique_ptr<App> service);
    static void Install(std::unique_ptr<Analytics> service);
    static void Install(std::unique_ptr<PushMessaging> service);
    static void Install(std::unique_ptr<Browser> service);
    static void Install(std::unique_ptr<HostPage> service);

    // The persistent data folder (no trailing "/"); the native default is a
    // per-user folder, the entry points may choose another (--data-dir).
    static const std::string& dataFolder();
    static void SetDataFolder(std::string folder);
    // The folder of the shipped assets, read by the native resources.
    static const std::string& assetsFolder();
    static void SetAssetsFolder(std::string folder);

    // Drops every service and folder choice.
    static void ResetForTest();
};

}  // namespace platform
