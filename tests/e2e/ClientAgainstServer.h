#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "StepUntil.h"
#include "app/AppReset.h"
#include "core/Runtime.h"
#include "data/GameConstant.h"
#include "frame/Engine.h"
#include "layout/Resources.h"
#include "layout/SceneManager.h"
#include "main/GameComponents.h"
#include "platform/Services.h"
#include "platform/fake/FakeServices.h"
#include "platform/http/HttpClient.h"
#include "platform/http/native/NativeHttpClient.h"
#include "render/Screen.h"
#include "render/null/NullRenderer.h"

// Last: the server helpers pull in system headers that define HZ as a macro.
#include "ServerProcess.h"

namespace e2e {

// The whole client in this process on a stepped clock, with fake platform
// services but real requests to a real qx-server on a free port. A test sets
// `deviceId` (and `waitLimit`) in its constructor, before SetUp installs the device.
class ClientAgainstServer : public ::testing::Test {
  protected:
    explicit ClientAgainstServer(std::string contentFolder = QX_CONTENT_DIR)
        : server(folder.path(), std::move(contentFolder)) {}

    void SetUp() override {
        server.Start();
        InstallDevice();
        engine::Engine::Ensure().SetBackend(&null);
        engine::Screen::SetSize(1080, 1920);
    }
    void TearDown() override {
        engine::Engine::Ensure().SetBackend(nullptr);
        LeaveDevice();
        platform::Services::ResetForTest();
        engine::Resources::ResetForTest();
    }

    // A device of `deviceId` with fresh files, talking to the server; no scene yet.
    void InstallDevice() {
        fakes = platform::InstallFakeServices();
        fakes.device->uniqueId = deviceId;
        qx::ResetAppForTest();
        platform::Http::Install(std::make_unique<platform::NativeHttpClient>());
        qx::GameConstant::SetApiCommon(ServerUrl());
        engine::Resources::SetRoot(QX_ASSETS_DIR "/resources");
        engine::SceneManager::SetSceneFolder(QX_ASSETS_DIR "/scenes");
        qx::RegisterGameComponents();
    }
    // Ends the device's game: its scene, the game's records and its HTTP client.
    void LeaveDevice() {
        runtime.scene().Clear();
        qx::ResetAppForTest();
        platform::Http::ResetForTest();
    }

    std::string ServerUrl() const { return "http://127.0.0.1:" + std::to_string(server.port()) + "/"; }

    void StepUntil(const std::function<bool()>& done, const std::string& what) {
        e2e::StepUntil(runtime, done, what, waitLimit);
    }

    std::string deviceId = "e2e-device";
    std::chrono::seconds waitLimit{60};
    engine::Runtime runtime;
    engine::NullRenderer null;
    qxs::testing::TempFolder folder;
    qxs::testing::ServerProcess server;
    platform::FakeServices fakes{};
};

}  // namespace e2e
