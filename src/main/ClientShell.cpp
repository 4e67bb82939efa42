/*
 * Runs the client from parsed options to an exit code. RunClient prepares the global services,
 * loads the script and opens the state output, then hands one Runtime to either the headless or
 * the window loop. Both loops choose a render backend, load the first scene and, in each frame,
 * feed the script before stepping the runtime. The app's quit callback and the loops communicate
 * through quitRequested. The code is 2 when the script or state file cannot be used, 1 when the
 * run fails and 0 otherwise.
 */
#include "main/ClientShell.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

#include "audio/sdl/SdlAudioDevice.h"
#include "core/Log.h"
#include "core/Runtime.h"
#include "frame/Engine.h"
#include "input/InputScript.h"
#include "layout/Resources.h"
#include "layout/SceneManager.h"
#include "data/GameConstant.h"
#include "main/GameComponents.h"
#include "main/StateOut.h"
#include "platform/Services.h"
#include "platform/http/HttpClient.h"
#include "platform/http/native/NativeHttpClient.h"
#include "platform/native/NativeApp.h"
#include "puzzle/PuzzleSession.h"
#include "render/PngWriter.h"
#include "render/Screen.h"
#include "render/null/NullRenderer.h"
#include "render/sdl/SdlSnapshot.h"
#include "render/sdl/SdlWindow.h"
#include "ui/Text.h"

namespace qx {
namespace {

namespace fs = std::filesystem;

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr const char* kWindowTitle = "큐엑스 블록 퍼즐";

// Set by the app's quit (the exit popup): the frame loop ends after this frame.
bool quitRequested = false;

// Tries the given folder, then the working folder, then the program's own folder and its parents,
// and falls back to the relative name. The error_code overloads make an unreadable path count as
// not found instead of throwing.
std::string FindAssets(const ClientOptions& o, const char* programPath) {
    if (!o.assetsFolder.empty()) return o.assetsFolder;
    std::error_code ec;
    if (fs::is_directory("assets/scenes", ec)) return "assets";
    // Built programs sit in build/<preset>/src/main below the checkout.
    fs::path dir = fs::absolute(programPath ? programPath : ".", ec).parent_path();
    // Six steps cover the built layout: from build/<preset>/src/main the checkout is the fifth
    // folder looked at. The count is also what ends the climb at the root, whose parent path is
    // itself.
    for (int up = 0; up < 6 && !dir.empty(); ++up, dir = dir.parent_path())
        if (fs::is_directory(dir / "assets" / "scenes", ec)) return (dir / "assets").string();
    return "assets";
}

// No file gives an empty script, so the loops can feed one unconditionally. An empty optional
// means a file that could not be read or parsed, with the reason already logged.
std::optional<engine::InputScript> LoadScript(const std::string& file) {
    if (file.empty()) return engine::InputScript{};
    auto text = engine::Resources::ReadFile(file);
    if (!text) {
        engine::Log::Error("Cannot read script " + file);
        return std::nullopt;
    }
    std::string error;
    auto script = engine::InputScript::Parse(*text, &error);
    if (!script) engine::Log::Error("Script " + file + ": " + error);
    return script;
}

void Setup(const ClientOptions& o, const std::string& assets) {
    // The root has to be set before the default font is loaded from it two lines below.
    engine::Resources::SetRoot(assets + "/resources");
    engine::SceneManager::SetSceneFolder(assets + "/scenes");
    engine::Text::SetDefaultFont(engine::Resources::LoadFont("Fonts/NanumGothic"));
    platform::Services::SetAssetsFolder(assets);
    if (!o.dataFolder.empty()) platform::Services::SetDataFolder(o.dataFolder);
    if (!o.server.empty()) GameConstant::SetApiCommon(o.server);
    RegisterGameComponents();
    platform::Http::Install(std::make_unique<platform::NativeHttpClient>());
    // The flag outlives a run, so it is cleared before the new app can set it; otherwise a second
    // run in the same process would end after its first frame.
    quitRequested = false;
    platform::Services::Install(std::make_unique<platform::NativeApp>([] { quitRequested = true; }));
}

// SDL falls back to an invisible surface when there is no display, and the
// loop would then spin unseen.
bool HasDisplay() {
    // An explicitly chosen video driver is accepted as it is, so a run with SDL's dummy driver
    // gets past this check.
    if (std::getenv("SDL_VIDEODRIVER")) return true;
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

bool SaveWindowSnapshot(engine::SdlWindow& window, const std::string& file) {
    const int w = engine::Screen::width(), h = engine::Screen::height();
    std::vector<std::uint8_t> pixels(static_cast<size_t>(w) * h * 4);
    // RGBA32 names the byte order in memory, red first, on either endianness. The pitch is w * 4
    // because the rows are packed without padding.
    if (SDL_RenderReadPixels(window.renderer().sdl(), nullptr, SDL_PIXELFORMAT_RGBA32,
                             pixels.data(), w * 4) != 0)
        return false;
    return engine::WritePng(file, w, h, pixels.data(), w * 4);
}

int RunHeadless(const ClientOptions& o, engine::Runtime& runtime, engine::InputScript& script) {
    std::unique_ptr<engine::SdlSnapshot> snapshot;
    engine::NullRenderer null;
    if (!o.snapshotFile.empty()) {
        // Also installs the real fonts' metrics, so every frame lays out as drawn.
        snapshot = engine::SdlSnapshot::Create(o.width, o.height);
        if (!snapshot) return 1;
    } else {
        engine::Screen::SetSize(o.width, o.height);
    }
    // Every frame builds its draw list; only the last, the one written, is rasterised.
    engine::Engine::Ensure().SetBackend(&null);
    // The backend is set before the scene loads, and the screen size is settled before both.
    if (!engine::SceneManager::LoadSceneNow(o.scene)) return 1;
    long long frames = 0;
    for (long long frame = 1; frame <= o.frames; ++frame, ++frames) {
        // Switching just before the last frame spares the cost of drawing the others. A run that
        // stops earlier gets its picture after the loop.
        if (snapshot && frame == o.frames) engine::Engine::Ensure().SetBackend(snapshot.get());
        // Input is fed ahead of the step so that the same frame reacts to it.
        script.Feed();
        runtime.Step(kFrameSeconds);
        // A script waiting on the server need not spin the machine meanwhile.
        if (script.waitingOn()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (quitRequested || (o.untilScriptDone && script.done())) break;
    }
    // A wait still open here means that the frames ran out or the app quit first. It counts as a
    // failure, and no picture is written.
    if (const auto* wait = script.waitingOn()) {
        engine::Log::Error("The script still waits for " + wait->argument + " after " +
                           std::to_string(o.frames) + " frames");
        return 1;
    }
    // A run that ended with its script draws one frame more, for the picture.
    if (snapshot && frames < o.frames) {
        // An early end normally leaves the null backend in place, so the snapshot has to be
        // attached before the extra step.
        engine::Engine::Ensure().SetBackend(snapshot.get());
        runtime.Step(kFrameSeconds);
    }
    const auto& list = engine::Engine::Ensure().lastDrawList();
    engine::Log::Info("Ran " + std::to_string(frames) +
                      " frames: " + std::to_string(list.quads.size()) + " quads, " +
                      std::to_string(list.texts.size()) + " text runs in the last");
    if (snapshot && !snapshot->SavePng(o.snapshotFile)) return 1;
    return 0;
}

int RunWindow(const ClientOptions& o, engine::Runtime& runtime, engine::InputScript& script) {
    if (!HasDisplay()) {
        engine::Log::Error("There is no display (DISPLAY is not set); run with --headless");
        return 1;
    }
    auto window = engine::SdlWindow::Open(kWindowTitle, o.width, o.height);
    if (!window) return 1;
    auto audio = engine::SdlAudioDevice::Open();
    // Sound is optional: when no device opens, the run goes on without one.
    if (audio) engine::AudioDevice::Install(audio);
    engine::Engine::Ensure().SetBackend(&window->renderer());
    if (!engine::SceneManager::LoadSceneNow(o.scene)) return 1;
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    for (long long frame = 1; o.frames < 0 || frame <= o.frames; ++frame) {
        if (!window->PumpEvents() || quitRequested) break;
        script.Feed();
        const Uint64 now = SDL_GetPerformanceCounter();
        // A scripted run keeps the stepped clock, so it plays the same as headless.
        const float dt =
            o.scriptFile.empty() ? static_cast<float>((now - last) / frequency) : kFrameSeconds;
        last = now;
        // The first interval would merely measure the time since the clock was read above the
        // loop, so the first frame takes a fixed step instead.
        runtime.Step(frame == 1 ? kFrameSeconds : dt);
        // The pixels must be read before Present, after which SDL no longer guarantees the
        // contents of the back buffer.
        if (!o.snapshotFile.empty() && frame == o.frames)
            SaveWindowSnapshot(*window, o.snapshotFile);
        window->Present();
    }
    // The engine holds a plain pointer to the window's renderer, so it is detached before the
    // window is destroyed on return.
    engine::Engine::Ensure().SetBackend(nullptr);
    engine::AudioDevice::Install(nullptr);
    return 0;
}

}  // namespace

int RunClient(const ClientOptions& o, const char* programPath) {
    Setup(o, FindAssets(o, programPath));
    // Stored before either loop loads a scene, so that the puzzle scene can find its level and
    // seed there.
    PuzzleSession::launch = o.puzzleLaunch();
    auto script = LoadScript(o.scriptFile);
    if (!script) return 2;
    StateOut state;
    if (!o.stateOut.empty() && !state.Open(o.stateOut)) {
        engine::Log::Error("Cannot write " + o.stateOut);
        return 2;
    }
    int code;
    {
        // The inner block destroys the runtime before SDL shuts down. The closing state line is
        // written before the scene is cleared, while its objects still exist.
        engine::Runtime runtime;
        state.Watch();
        code = o.headless ? RunHeadless(o, runtime, *script) : RunWindow(o, runtime, *script);
        state.WriteEnd();
        runtime.scene().Clear();
    }
    // The window and the snapshot are locals of the run functions and are gone by now, as SDL
    // objects must be before this call.
    SDL_Quit();
    return code;
}

}  // namespace qx
