/*
 * Walks the shipped scenes folder and the resources folder, loads each layout found there and
 * collects what the log reports above Info level. Load failures are reported with the path at
 * once, the collected messages at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/Log.h"
#include "core/Runtime.h"
#include "layout/Resources.h"
#include "layout/SceneLoader.h"
#include "layout/SceneManager.h"
#include "main/GameComponents.h"
#include "render/Screen.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Every scene and template the client ships loads without a single warning:
// no misspelled key, no missing object, no unknown component type.
TEST(CommittedLayoutsTest, EverySceneAndTemplateLoadsWithoutWarnings) {
    Runtime runtime;
    Screen::SetSize(540, 960);
    Resources::SetRoot(QX_ASSETS_DIR "/resources");
    SceneManager::SetSceneFolder(QX_ASSETS_DIR "/scenes");
    // Registered before the first load, so that the layouts' game component types are known.
    qx::RegisterGameComponents();
    std::vector<std::string> warnings;
    auto previous = Log::SetSink([&](LogLevel level, std::string_view m) {
        if (level != LogLevel::Info) warnings.emplace_back(m);
    });

    int scenes = 0, templates = 0;
    for (const auto& entry : fs::directory_iterator(QX_ASSETS_DIR "/scenes")) {
        if (entry.path().extension() != ".json") continue;
        // Scenes are loaded by bare file name, without folder or extension.
        EXPECT_TRUE(SceneManager::LoadSceneNow(entry.path().stem().string())) << entry.path();
        ++scenes;
    }
    const fs::path resources = QX_ASSETS_DIR "/resources";
    for (const auto& entry : fs::recursive_directory_iterator(resources)) {
        const std::string file = entry.path().filename().string();
        if (entry.path().extension() != ".json" || file.find(".sprite.") != std::string::npos)
            continue;
        // Templates are named relative to the resources root, with forward slashes on every
        // platform and no extension: "a/b.json" becomes "a/b".
        std::string path = fs::relative(entry.path(), resources).generic_string();
        path.resize(path.size() - 5);  // ".json"
        EXPECT_NE(SceneLoader::Instantiate(path), nullptr) << path;
        ++templates;
    }
    // The sink writes into a local vector, so the previous one returns before the test ends.
    Log::SetSink(previous);
    Resources::ResetForTest();

    // Lower bounds keep the test from passing when the folders turn out empty or the filters skip
    // too much.
    EXPECT_GE(scenes, 2);
    EXPECT_GE(templates, 39);
    for (const std::string& w : warnings) ADD_FAILURE() << w;
}

}  // namespace
