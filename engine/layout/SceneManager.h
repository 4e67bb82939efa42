#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/Event.h"
#include "core/Runtime.h"

namespace engine {

// Progress of a scene load. isDone turns true once the new scene's objects
// exist (their Awake and OnEnable have run; Start follows next frame).
struct AsyncOperation {
    std::string sceneName;
    float progress = 0;
    bool isDone = false;
    bool failed = false;
    // While false the load waits, read but not shown.
    bool allowSceneActivation = true;
};

// Scenes are JSON files "<folder>/<name>.json" (assets/scenes). A load never
// tears the running scene down under the feet of the code that asked for it:
// the swap happens at the end of a frame, after the deferred destroys. An
// asynchronous load reads the file at the end of the frame it was asked in and
// swaps at the end of the next one, then raises sceneLoaded.
class SceneManager final : public RuntimeExtension {
  public:
    explicit SceneManager(Runtime&) {}
    static SceneManager& Get();

    static void SetSceneFolder(std::string folder);
    static const std::string& sceneFolder();

    static void LoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Swaps at once; only for start-up and tests, outside any component call.
    static bool LoadSceneNow(const std::string& name);
    static const std::string& activeSceneName() { return Get().active_; }

    Event<const std::string&> sceneLoaded;

    // Run by the frame at its end.
    void EndOfFrame();

  private:
    bool Read(const std::string& name, nlohmann::json& out);
    void Swap(const std::string& name, const nlohmann::json& scene);

    struct Pending {
        std::shared_ptr<AsyncOperation> op;
        nlohmann::json scene;
        bool read = false;
        bool async = false;
    };
    std::unique_ptr<Pending> pending_;
    std::string active_;
};

}  // namespace engine
