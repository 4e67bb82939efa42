/*
 * Sets up the surroundings the network tests share and takes them down again. A test scripts
 * answers on http, starts an operation of sam through Run or StartRoutine, moves time with Step,
 * and then reads http->sent, errors and apiCalls. Much of the game state is static, so it is reset
 * both before and after each test. The helpers build answers in the server's shape and pick sent
 * requests by path.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameObject.h"
#include "core/Runtime.h"
#include "data/GameConstant.h"
#include "data/Localization.h"
#include "data/TotalInfo.h"
#include "data/user/UserInfo.h"
#include "data/user/UserInfoSaver.h"
#include "data/user/UserState.h"
#include "net/CloudLogin.h"
#include "net/ServerAPIManager.h"
#include "platform/Services.h"
#include "platform/fake/FakeServices.h"
#include "platform/http/fake/FakeHttpClient.h"
#include "routine/Scheduler.h"
#include "ui/EventHandler.h"

namespace qx::testing {

// A fresh runtime, fake platform services, a scripted server at
// "http://game.test/", a Korean display, a ServerAPIManager on its object and
// a record of the network errors and API calls the request layer raised.
class NetTest : public ::testing::Test {
  protected:
    struct NetworkError {
        std::string message;
        int type;
        std::function<void()> retry;
    };

    NetTest() : fakes(platform::InstallFakeServices()) {
        // Comes before everything below, because it also resets the event hub, the API address and
        // the language that the next lines set up.
        ResetGameState();
        auto client = std::make_unique<platform::FakeHttpClient>();
        // The plain pointer is taken before the move. The installed client belongs to
        // platform::Http from then on, and http is valid only as long as it stays installed.
        http = client.get();
        platform::Http::Install(std::move(client));
        GameConstant::SetApiCommon("http://game.test/");
        Localization::SelectForDeviceLanguage("ko");
        auto& hub = EventHandler::Get();
        hub.onNetworkError.Subscribe(
            [this](const std::string& message, int type, std::function<void()> retry) {
                errors.push_back({message, type, std::move(retry)});
            });
        hub.onAPICall.Subscribe([this](const std::string& path) { apiCalls.push_back(path); });
        sam = engine::GameObject::Create("ServerAPIManager")->AddComponent<ServerAPIManager>();
    }

    ~NetTest() override {
        // The hub's handlers hold a pointer to this fixture, so they must be gone before the
        // fixture is.
        ResetGameState();
        platform::Http::ResetForTest();
        platform::Services::ResetForTest();
    }

    static void ResetGameState() {
        EventHandler::ResetForTest();
        GameConstant::ResetForTest();
        Localization::ResetForTest();
        TotalInfo::ResetForTest();
        UserInfo::ResetForTest();
        UserState::ResetForTest();
        UserInfoSaver::ResetForTest();
        ServerAPIManager::ResetForTest();
        CloudLogin::ResetForTest();
    }

    // Runs the routine to its end, stepping frames of 1/60 s.
    void Run(engine::Routine routine, int maxFrames = 200) {
        // The frame limit turns an endless wait into a failure. 200 frames of 1/60 s are about 3.3
        // seconds, so a routine with longer waits needs larger steps or a higher limit.
        auto handle = engine::StartRoutine(nullptr, std::move(routine));
        for (int frame = 0; frame < maxFrames && handle.IsRunning(); ++frame) Step();
        // ASSERT returns from Run only: the calling test is marked as failed but goes on with its
        // next line.
        ASSERT_FALSE(handle.IsRunning()) << "the routine did not finish";
    }
    void Step(float realSeconds = 1.0f / 60.0f) { runtime.Step(realSeconds); }

    // An answer envelope around `data`.
    static std::string Answer(const nlohmann::json& data) {
        // The result code is the text "0", not a number.
        return nlohmann::json{{"resultCode", "0"}, {"resultMsg", "정상처리"}, {"resultData", data}}
            .dump();
    }
    // Pass an empty id to play a server that does not know, or did not store, the user.
    static nlohmann::json UserRecord(const std::string& userId) {
        return {{"qxUserId", userId}, {"qxNickName", "짱구"}, {"qxHeartCnt", 5}};
    }

    // The bodies and queries of what was sent to `path`, in order.
    std::vector<platform::HttpRequest> SentTo(const std::string& path) const {
        std::vector<platform::HttpRequest> found;
        for (const auto& request : http->sent) {
            // Host and query are left out of the comparison. The requests are copied, so the
            // result stays valid when more are sent later.
            if (platform::FakeHttpClient::PathOf(request.url) == path) found.push_back(request);
        }
        return found;
    }

    // Declared first, so it exists before the constructor's body creates a GameObject and is
    // destroyed after the other members.
    engine::Runtime runtime;
    platform::FakeServices fakes;
    platform::FakeHttpClient* http = nullptr;
    ServerAPIManager* sam = nullptr;
    std::vector<NetworkError> errors;
    std::vector<std::string> apiCalls;
};

}  // namespace qx::testing
