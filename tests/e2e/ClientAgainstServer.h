#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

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
// services but real requests to a real qx-server on a free port.
class ClientAgainstServer : public ::testing::Test {
  protected:
    void SetUp() override {
        server.Start();
        fakes = platform::InstallFakeServices();
        fakes.device->uniqueId = deviceId;
        qx::ResetAppForTest();
        platform::Http::Install(std::make_unique<platform::NativeHttpClient>());
        qx::GameConstant::SetApiCommon("http://127.0.0.1:" + std::to_string(server.port()) + "/");
        engine::Resources::SetRoot(QX_ASSETS_DIR "/resources");
        engine::SceneManager::SetSceneFolder(QX_ASSETS_DIR "/scenes");
        qx::RegisterGameComponents();
        engine::Engine::Ensure().SetBackend(&null);
        engine::Screen::SetSize(1080, 1920);
    }
    void TearDown() override {
        engine::Engine::Ensure().SetBackend(nullptr);
        runtime.scene().Clear();
        qx::ResetAppForTest();
        platform::Http::ResetForTest();
        platform::Services::ResetForTest();
        engine::Resources::ResetForTest();
    }

    // Steps frames until `done`; the server answers from other threads, so the
    // wait is bounded by a generous real deadline.
    void StepUntil(const std::function<bool()>& done, const char* what) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "waited in vain for " << what;
            runtime.Step(1.0f / 60);
            std::this_thread::yield();
        }
    }

    std::string deviceId = "e2e-device";
    engine::Runtime runtime;
    engine::NullRenderer null;
    qxs::testing::TempFolder folder;
    qxs::testing::ServerProcess server{folder.path()};
    platform::FakeServices fakes{};
};

}  // namespace e2e
