#include "main/WebTestState.h"

#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>
#include <string>

#include "core/GameObject.h"
#include "core/Runtime.h"
#include "layout/SceneManager.h"
#include "platform/Services.h"
#include "platform/web/FetchClient.h"
#include "platform/web/WebFileSystem.h"
#include "render/Screen.h"
#include "ui/RectTransform.h"
#include "ui/Slider.h"
#include "ui/Text.h"

namespace {

const char* Answer(const nlohmann::json& json) {
    static std::string text;
    text = json.dump();
    return text.c_str();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* qx_test_state() {
    nlohmann::json s;
    s["scene"] = engine::SceneManager::activeSceneName();
    s["frame"] = engine::Runtime::Current().time().frameCount();
    s["width"] = engine::Screen::width();
    s["height"] = engine::Screen::height();
    s["allSaved"] = platform::WebFileSystem::AllSaved();
    s["changes"] = platform::WebFileSystem::changes();
    s["savedChanges"] = platform::WebFileSystem::savedChanges();
    s["pendingRequests"] = platform::FetchClient::pendingCount();
    return Answer(s);
}

// Screen rectangles are in canvas pixels, origin top-left, y down.
EMSCRIPTEN_KEEPALIVE const char* qx_test_find(const char* path) {
    nlohmann::json o;
    engine::GameObject* object = engine::Runtime::Current().scene().Find(path ? path : "");
    o["found"] = object != nullptr;
    if (!object) return Answer(o);
    o["active"] = object->activeInHierarchy();
    if (auto* rect = object->GetComponent<engine::RectTransform>()) {
        engine::Vec3 c[4];
        rect->GetWorldCorners(c);
        const float h = static_cast<float>(engine::Screen::height());
        o["rect"] = {c[0].x, h - c[1].y, c[2].x - c[0].x, c[1].y - c[0].y};
    }
    if (auto* text = object->GetComponent<engine::Text>()) o["text"] = text->text();
    if (auto* slider = object->GetComponent<engine::Slider>()) o["value"] = slider->value();
    return Answer(o);
}

}  // extern "C"
