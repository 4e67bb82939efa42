// The web client: the same scenes as qx-client, drawn on the page's canvas and
// stepped by the browser's animation frames. The page (web/index.html) loads
// the fonts and the assets before this starts.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "audio/web/WebAudioDevice.h"
#include "core/Log.h"
#include "core/Runtime.h"
#include "data/GameConstant.h"
#include "frame/Engine.h"
#include "input/web/PageInput.h"
#include "layout/Resources.h"
#include "layout/SceneManager.h"
#include "main/ClientOptions.h"
#include "main/GameComponents.h"
#ifdef QX_WEB_TEST_HOOKS
#include "main/WebTestState.h"
#endif
#include "main/showcase/ShowcaseComponents.h"
#include "platform/Services.h"
#include "platform/http/HttpClient.h"
#include "platform/web/FetchHttpClient.h"
#include "platform/web/WebServices.h"
#include "puzzle/PuzzleSession.h"
#include "render/Screen.h"
#include "render/web/CanvasRenderer.h"
#include "ui/Text.h"

extern "C" {
int qx_canvas_attach(const char* selector);
int qx_canvas_width();
int qx_canvas_height();
}

namespace qx {
namespace {

constexpr const char* kCanvas = "#canvas";
// A hidden page gets no frames; the first one back must not jump the game
// by the whole time away.
constexpr double kMaxFrameSeconds = 0.1;

struct WebClient {
    engine::Runtime runtime;
    engine::CanvasRenderer renderer;
    double lastMs = 0;
    // A scene other than the first one, opened straight from the address (trying
    // a level or a screen): it waits for the assets the page brings after the
    // first frame.
    std::string waitingScene;
};

WebClient* client = nullptr;

void KeepScreenSize() {
    const int w = qx_canvas_width(), h = qx_canvas_height();
    if (w > 0 && h > 0 && (w != engine::Screen::width() || h != engine::Screen::height()))
        engine::Screen::SetSize(w, h);
}

bool OpenScene(const std::string& name);

void Frame() {
    if (!client->waitingScene.empty() && platform::Services::resources().AllArrived()) {
        const std::string scene = std::move(client->waitingScene);
        client->waitingScene.clear();
        if (!OpenScene(scene)) {
            emscripten_cancel_main_loop();
            return;
        }
    }
    const double now = emscripten_get_now();
    const double dt = std::clamp((now - client->lastMs) / 1000.0, 0.0, kMaxFrameSeconds);
    client->lastMs = now;
    KeepScreenSize();
    platform::Http::client().Poll();
    client->runtime.Step(static_cast<float>(dt));
    engine::PageInput::FollowTextInput();
}

void Setup() {
    platform::InstallWebServices();
    platform::Services::SetAssetsFolder("/assets");
    // The hosted game talks to the server that served the page.
    GameConstant::SetApiCommon(platform::FetchHttpClient::baseAddress());
    engine::Resources::SetRoot("/assets/resources");
    engine::Resources::AddFontFolder("/fonts");
    engine::SceneManager::SetSceneFolder("/assets/scenes");
    engine::FontMetrics::Install(std::make_shared<engine::CanvasFontMetrics>());
    engine::Text::SetDefaultFont(engine::Resources::LoadFont("Fonts/NanumGothic"));
    RegisterGameComponents();
    if (auto audio = engine::WebAudioDevice::Open()) engine::AudioDevice::Install(audio);
}

// The showcase's tap counter keeps its count in the data folder here, which
// shows on a reload that saved files survive.
void KeepShowcaseCount() {
    auto& scene = engine::Runtime::Current().scene();
    for (size_t i = 0; i < scene.rootCount(); ++i)
        if (auto* counter = scene.GetRoot(i)->GetComponentInChildren<ShowcaseTapCounter>(true))
            counter->KeepIn(platform::Services::dataFolder() + "/ShowcaseTaps.txt");
}

// Loads a scene named by the address; false (and the page tells the player)
// when there is no such scene.
bool OpenScene(const std::string& name) {
    if (!engine::SceneManager::LoadSceneNow(name)) {
        engine::Log::Error("Cannot load the scene " + name);
        const std::string message =
            "화면을 열 수 없습니다: " + name + "\n주소를 확인한 후 새로 고쳐 주세요.";
        EM_ASM({ if (window.qxShowError) window.qxShowError(UTF8ToString($0)); }, message.c_str());
        return false;
    }
    KeepShowcaseCount();
    return true;
}

}  // namespace
}  // namespace qx

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = qx::ClientOptions::Parse(args, &error);
    if (!options) {
        std::cerr << error << "\n" << qx::ClientOptions::Usage();
        return 2;
    }
    if (!qx_canvas_attach(qx::kCanvas)) {
        std::cerr << "The page has no canvas " << qx::kCanvas << "\n";
        return 1;
    }
    qx::Setup();
    qx::PuzzleSession::launch = options->puzzleLaunch();
    qx::client = new qx::WebClient();  // lives as long as the page
    engine::PageInput::Attach(qx::kCanvas);
#ifdef QX_WEB_TEST_HOOKS
    qx::WatchPageEventsForTests();
#endif
    qx::KeepScreenSize();
    engine::Engine::Ensure().SetBackend(&qx::client->renderer);
    // The first scene has all it needs in the first pack; the start-up chain waits
    // for the rest before it leaves it.
    if (options->scene != "InitialScene")
        qx::client->waitingScene = options->scene;
    else if (!qx::OpenScene(options->scene))
        return 1;
    qx::client->lastMs = emscripten_get_now();
    // 0: one frame per browser animation frame; the loop never returns here.
    emscripten_set_main_loop(qx::Frame, 0, false);
    return 0;
}
