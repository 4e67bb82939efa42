#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Analytics.h"
#include "platform/App.h"
#include "platform/Browser.h"
#include "platform/CryptoRandom.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/PushMessaging.h"
#include "platform/Resources.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/MemoryFileSystem.h"

namespace platform {

class MemoryPreferences : public Preferences {
  public:
    bool HasKey(const std::string& key) override { return values.count(key) > 0; }
    int GetInt(const std::string& key, int defaultValue) override {
        auto found = values.find(key);
        return found == values.end() ? defaultValue : found->second;
    }
    void SetInt(const std::string& key, int value) override { values[key] = value; }
    void Save() override { ++saveCount; }

    std::map<std::string, int> values;
    int saveCount = 0;
};

class FakeDevice : public Device {
  public:
    std::string Language() override { return language; }
    std::string UniqueId() override { return uniqueId; }
    std::int64_t FreeDiskMiB() override { return freeDiskMiB; }

    std::string language = "ko";
    std::string uniqueId = "test-device-0001";
    std::int64_t freeDiskMiB = 1024;
};

// The build's version unless set; counts the requests to quit.
class FakeApp : public App {
  public:
    std::string Version() override { return version; }
    void Quit() override { ++quitRequests; }

    std::string version = BuildVersion();
    int quitRequests = 0;
};

// Repeatable "random" bytes: a simple generator from a fixed seed.
class SeededRandom : public CryptoRandom {
  public:
    std::vector<std::uint8_t> Bytes(std::size_t count) override {
        std::vector<std::uint8_t> bytes(count);
        for (auto& byte : bytes) {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            byte = static_cast<std::uint8_t>(state >> 56);
        }
        return bytes;
    }
    std::uint64_t state = 42;
};

class MemoryResources : public Resources {
  public:
    std::optional<std::string> LoadText(const std::string& name) override {
        auto found = texts.find(name);
        if (found == texts.end()) return std::nullopt;
        return found->second;
    }
    std::map<std::string, std::string> texts;
};

// Keeps every event it is sent, in order.
class FakeAnalytics : public Analytics {
  public:
    struct Event {
        std::string name, parameter;
        Value value;
    };
    void LogEvent(const std::string& name, const std::string& parameter, const Value& value) override {
        events.push_back({name, parameter, value});
    }
    std::vector<Event> events;
};

// Answers with `token` (nothing unless set), at once.
class FakePushMessaging : public PushMessaging {
  public:
    void RequestToken(TokenCallback done) override {
        ++requests;
        if (done) done(token);
    }
    std::optional<std::string> token;
    int requests = 0;
};

// Records what was shared, opened and copied; shares answer `shareAnswer` at
// once. Pages follow the real rule: only web addresses are opened.
class FakeBrowser : public Browser {
  public:
    struct Shared {
        std::string title, text, url;
    };
    void Share(const std::string& title, const std::string& text, const std::string& url,
               ShareCallback done) override {
        shared.push_back({title, text, url});
        if (done) done(shareAnswer);
    }
    bool OpenPage(const std::string& url) override {
        if (!IsWebAddress(url)) return false;
        openedPages.push_back(url);
        return true;
    }
    void CopyToClipboard(const std::string& text) override { clipboard.push_back(text); }

    std::vector<Shared> shared;
    std::vector<std::string> openedPages;
    std::vector<std::string> clipboard;
    bool shareAnswer = true;
};

// Every service replaced by its fake; the pointers stay owned by the registry
// and are valid until the next Services::ResetForTest().
struct FakeServices {
    FakeClock* clock;
    MemoryFileSystem* files;
    MemoryPreferences* preferences;
    FakeDevice* device;
    SeededRandom* random;
    MemoryResources* resources;
    FakeApp* app;
    FakeAnalytics* analytics;
    FakePushMessaging* push;
    FakeBrowser* browser;
};

// Resets the registry, installs a fresh fake of every service and the data
// folder "/data".
FakeServices InstallFakeServices();

}  // namespace platform
