/*
 * Gives a test its own folder of scene and resource files and points the engine's loaders at it.
 * The constructor makes the folder and sets both roots through static calls, and the destructor
 * resets Resources and deletes everything. The object must therefore outlive the loads that read
 * from it.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "layout/Resources.h"
#include "layout/SceneManager.h"

namespace engine_test {

// A throw-away assets folder (scenes/ and resources/) that the loader points at.
class TempAssets {
  public:
    TempAssets() {
        std::random_device rd;
        root_ = std::filesystem::temp_directory_path() / ("qx-assets-" + std::to_string(rd()));
        std::filesystem::create_directories(root_ / "scenes");
        std::filesystem::create_directories(root_ / "resources");
        engine::Resources::SetRoot((root_ / "resources").string());
        engine::SceneManager::SetSceneFolder((root_ / "scenes").string());
    }
    ~TempAssets() {
        engine::Resources::ResetForTest();
        // With an error code a failed delete is not thrown out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    void Scene(const std::string& name, const std::string& json) const {
        Write("scenes/" + name + ".json", json);
    }
    void Template(const std::string& path, const std::string& json) const {
        Write("resources/" + path + ".json", json);
    }
    void Write(const std::string& relative, const std::string& text) const {
        const auto file = root_ / relative;
        // Names may hold subfolders, which opening a file does not create.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

  private:
    std::filesystem::path root_;
};

}  // namespace engine_test
