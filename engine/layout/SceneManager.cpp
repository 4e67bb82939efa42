/*
 * Replaces the running scene with one read from a JSON file. LoadScene and LoadSceneAsync only
 * store a request, which EndOfFrame carries out by reading, swapping and raising sceneLoaded;
 * LoadSceneNow does all of it within the call. One request is held at a time, and a newer one
 * takes its place.
 */
#include "layout/SceneManager.h"

#include "core/Log.h"
#include "frame/Engine.h"
#include "layout/Resources.h"
#include "layout/SceneLoader.h"

namespace engine {
namespace {
std::string& Folder() {
    static std::string folder = "assets/scenes";
    return folder;
}
}  // namespace

SceneManager& SceneManager::Get() {
    Engine::Ensure();
    return Runtime::Current().Extension<SceneManager>();
}

void SceneManager::SetSceneFolder(std::string folder) {
    Folder() = std::move(folder);
}
const std::string& SceneManager::sceneFolder() {
    return Folder();
}

bool SceneManager::Read(const std::string& name, nlohmann::json& out) {
    if (!Resources::IsSafePath(name)) {
        Log::Error("Invalid scene name: " + name);
        return false;
    }
    auto text = Resources::ReadFile(Folder() + "/" + name + ".json");
    if (!text) {
        Log::Error("Scene not found: " + name);
        return false;
    }
    // The false argument turns a syntax error into a discarded value instead of an exception.
    out = nlohmann::json::parse(*text, nullptr, false);
    if (out.is_discarded() || !out.is_object()) {
        Log::Error("Scene is not a JSON object: " + name);
        return false;
    }
    return true;
}

// Unloads before building, so callers must have read the new scene already; a file that fails in
// Read leaves the running scene in place.
void SceneManager::Swap(const std::string& name, const nlohmann::json& scene) {
    Runtime::Current().scene().UnloadScene();
    SceneLoader::BuildScene(scene, "scenes/" + name);
    active_ = name;
}

void SceneManager::LoadScene(const std::string& name) {
    SceneManager& m = Get();
    m.pending_ = std::make_unique<Pending>();
    m.pending_->op = std::make_shared<AsyncOperation>();
    m.pending_->op->sceneName = name;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    LoadScene(name);
    SceneManager& m = Get();
    // Set after LoadScene, which has just created this Pending.
    m.pending_->async = true;
    return m.pending_->op;
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    SceneManager& m = Get();
    nlohmann::json scene;
    if (!m.Read(name, scene)) return false;
    m.Swap(name, scene);
    m.sceneLoaded.Raise(name);
    return true;
}

// A plain request is read and swapped in one call. An asynchronous one needs at least two, with
// progress at 0.9 in between, and `read` keeps later calls from reading the file again while
// activation is held back.
void SceneManager::EndOfFrame() {
    if (!pending_) return;
    Pending& p = *pending_;
    if (!p.read) {
        if (!Read(p.op->sceneName, p.scene)) {
            p.op->failed = p.op->isDone = true;
            pending_.reset();
            return;
        }
        p.read = true;
        p.op->progress = 0.9f;
        if (p.async) return;  // shown at the end of the next frame
    }
    if (!p.op->allowSceneActivation) return;
    // Keep the request: a handler of sceneLoaded may ask for the next scene.
    std::unique_ptr<Pending> done = std::move(pending_);
    Swap(done->op->sceneName, done->scene);
    done->op->progress = 1;
    done->op->isDone = true;
    sceneLoaded.Raise(done->op->sceneName);
}

}  // namespace engine
