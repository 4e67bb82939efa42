// Start-up to the first interactive frame of the lobby: the whole start-up
// chain of a returning player against a real qx-server on loopback, with the
// content already on disk (a first run downloads it before timing starts).
#include <benchmark/benchmark.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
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
#include "platform/http/HttpClient.h"
#include "platform/http/native/NativeHttpClient.h"
#include "render/Screen.h"
#include "render/null/NullRenderer.h"
#include "ui/Text.h"

// POSIX leaves this declaration to the program; passing it to posix_spawn gives the server the
// benchmark's own environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// qx-server on a port of its choosing, with a database in `folder`.
class Server {
  public:
    // Returns only once the server has printed its address, so url() can be used as soon as the
    // object exists. Port 0 lets the system pick a free port, which is why the address has to be
    // read from the server's output.
    explicit Server(const fs::path& folder) {
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("pipe");
        const std::string db = (folder / "server.db").string();
        const char* argv[] = {QX_SERVER, "--port", "0", "--db", db.c_str(), "--content", QX_CONTENT,
                              nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        // posix_spawn returns an error number rather than -1, hence the test against zero. It
        // takes QX_SERVER as a path and does not search PATH.
        if (posix_spawn(&pid_, QX_SERVER, &actions, nullptr, const_cast<char**>(argv), environ) != 0)
            throw std::runtime_error("cannot start qx-server");
        posix_spawn_file_actions_destroy(&actions);
        // The parent has to give up its write end: while it stays open, fgets would wait forever
        // on a server that exited without printing an address, instead of seeing the end of the
        // output.
        close(out[1]);
        std::FILE* lines = fdopen(out[0], "r");
        char line[512];
        while (std::fgets(line, sizeof line, lines)) {
            const std::string text = line;
            const size_t at = text.find("http://");
            if (text.find("listening") != std::string::npos && at != std::string::npos) {
                url_ = text.substr(at, text.find_first_of(" \n", at) - at);
                break;
            }
        }
        std::fclose(lines);
        if (url_.empty()) throw std::runtime_error("qx-server did not say where it listens");
        if (url_.back() != '/') url_ += '/';
    }
    ~Server() {
        // Waiting after the signal reaps the child and makes sure it has ended before the caller
        // deletes the folder with its database.
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    const std::string& url() const { return url_; }

  private:
    pid_t pid_ = 0;
    std::string url_;
};

// Runs the game from its first scene until the lobby has had a frame.
void StartUntilLobby(const std::string& server, const fs::path& data) {
    qx::ResetAppForTest();
    platform::Services::ResetForTest();
    platform::Services::SetDataFolder(data.string());
    platform::Http::Install(std::make_unique<platform::NativeHttpClient>());
    qx::GameConstant::SetApiCommon(server);
    engine::Runtime runtime;
    engine::NullRenderer null;
    engine::Engine::Ensure().SetBackend(&null);
    engine::Screen::SetSize(1080, 1920);
    if (!engine::SceneManager::LoadSceneNow("InitialScene")) throw std::runtime_error("no InitialScene");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    int lobbyFrames = 0;
    // The count rises after a step, so the first hit may be the very step that switched scenes;
    // the second proves that a step began with the lobby active. Game time advances by a fixed
    // 1/60 s per step, while the deadline runs on the real clock.
    while (lobbyFrames < 2) {
        runtime.Step(1.0f / 60);
        if (engine::SceneManager::activeSceneName() == "01_LobbyScene") ++lobbyFrames;
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("no lobby in 30 s");
        std::this_thread::yield();
    }
    // The renderer is a local, so the engine must let go of it before this function returns.
    engine::Engine::Ensure().SetBackend(nullptr);
    runtime.scene().Clear();
}

void BM_StartupToLobby(benchmark::State& state) {
    // The process id keeps two simultaneous runs from sharing a database.
    const fs::path folder = fs::temp_directory_path() / ("qx-startup-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    engine::Resources::SetRoot(QX_ASSETS "/resources");
    engine::SceneManager::SetSceneFolder(QX_ASSETS "/scenes");
    engine::Text::SetDefaultFont(engine::Resources::LoadFont("Fonts/NanumGothic"));
    qx::RegisterGameComponents();
    {
        Server server(folder);
        // A first start as a new player: the tutorial; a second start reaches the
        // lobby and leaves everything on disk.
        try {
            // If this start stays in the tutorial, it runs into the 30 s deadline and throws,
            // which is expected here. The next call has no such guard, so a failure there stops
            // the benchmark.
            StartUntilLobby(server.url(), folder / "device");
        } catch (const std::exception&) {
        }
        StartUntilLobby(server.url(), folder / "device");
        for (auto _ : state) StartUntilLobby(server.url(), folder / "device");
    }
    fs::remove_all(folder);
}
// Real time is measured because CPU time would leave out the waits for the server process.
BENCHMARK(BM_StartupToLobby)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
