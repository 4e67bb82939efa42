#include "main/WebTestState.h"

#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>
#include <string>

#include "core/GameObject.h"
#include "core/Runtime.h"
#include "data/GameConstant.h"
#include "data/user/UserInfoHandler.h"
#include "input/Input.h"
#include "input/InputScript.h"
#include "layout/SceneManager.h"
#include "main/StateOut.h"
#include "platform/Services.h"
#include "platform/http/HttpClient.h"
#include "platform/web/FetchHttpClient.h"
#include "platform/web/WebFileSystem.h"
#include "puzzle/BlockBehavior.h"
#include "puzzle/GameScript.h"
#include "puzzle/InGameResources.h"
#include "puzzle/MapBehavior.h"
#include "puzzle/MapBlock.h"
#include "puzzle/SoleBlock.h"
#include "render/Camera.h"
#include "render/Screen.h"
#include "ui/InputField.h"
#include "ui/RectTransform.h"
#include "ui/Slider.h"
#include "ui/Text.h"

namespace {

// Answers of the requests the tests sent, in the order they arrived.
nlohmann::json& fetchAnswers() {
    static nlohmann::json answers = nlohmann::json::array();
    return answers;
}

struct PageEventCounts {
    int pauses = 0;
    int resumes = 0;
    int backPresses = 0;
};

PageEventCounts& pageEvents() {
    static PageEventCounts counts;
    return counts;
}

qx::GameScript* FindGame() {
    auto& scene = engine::Runtime::Current().scene();
    for (size_t i = 0; i < scene.rootCount(); ++i)
        if (auto* game = scene.GetRoot(i)->GetComponentInChildren<qx::GameScript>()) return game;
    return nullptr;
}

// A screen point with the origin top-left, y down, as the page counts.
nlohmann::json PagePoint(engine::Vec3 world) {
    const engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return {s.x, static_cast<float>(engine::Screen::height()) - s.y};
}

const char* Answer(const nlohmann::json& json) {
    static std::string text;
    text = json.dump();
    return text.c_str();
}

}  // namespace

void qx::WatchPageEventsForTests() {
    engine::Input::Get().onApplicationPause.Subscribe(
        nullptr, [](bool paused) { ++(paused ? pageEvents().pauses : pageEvents().resumes); });
    engine::Runtime::Current().AddSystem(engine::FramePhase::Update, [] {
        if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) ++pageEvents().backPresses;
    });
}

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* qx_test_state() {
    nlohmann::json s;
    // Asked first: the first UniqueId() writes its file, which the save
    // counters below then include.
    auto& device = platform::Services::device();
    s["language"] = device.Language();
    s["deviceId"] = device.UniqueId();
    s["freeDiskMiB"] = device.FreeDiskMiB();
    s["scene"] = engine::SceneManager::activeSceneName();
    s["frame"] = engine::Runtime::Current().time().frameCount();
    s["width"] = engine::Screen::width();
    s["height"] = engine::Screen::height();
    s["allSaved"] = platform::WebFileSystem::AllSaved();
    s["changes"] = platform::WebFileSystem::changes();
    s["savedChanges"] = platform::WebFileSystem::savedChanges();
    s["failedSyncs"] = platform::WebFileSystem::failedSyncs();
    s["pendingRequests"] = platform::FetchHttpClient::pendingCount();
    s["fetches"] = fetchAnswers();
    s["apiBase"] = qx::GameConstant::API_COMMON();
    s["pauses"] = pageEvents().pauses;
    s["resumes"] = pageEvents().resumes;
    s["backPresses"] = pageEvents().backPresses;
    s["music"] = platform::Services::preferences().GetInt("music", -1);
    // The scene, the open dialogs and the user's counters, as qx-client's --state-out ends.
    s["state"] = qx::StateOut::Summary();
    s["blockSkin"] = qx::InGameResources::ItemNo_blockSkin;
    if (qx::GameScript* game = FindGame()) {
        s["score"] = game->currScore();
        nlohmann::json slots = nlohmann::json::array();
        for (const auto& piece : game->currBlocks)
            slots.push_back(piece ? piece->blockShape : std::vector<int>{});
        s["slots"] = slots;
    }
    return Answer(s);
}

// Where to press the piece in `slot`, and where to hold the pointer so that
// the piece's first cell floats over board cell (row, col): the piece rides
// above the finger by its float offset.
EMSCRIPTEN_KEEPALIVE const char* qx_test_piece_drag(int slot, int row, int col) {
    nlohmann::json o;
    qx::GameScript* game = FindGame();
    if (!game || slot < 0 || slot >= qx::GameScript::kSlotCount || row < 0 || row > 7 || col < 0 ||
        col > 7)
        return Answer(o);
    qx::BlockBehavior* piece = game->currBlocks[static_cast<size_t>(slot)].get();
    qx::MapBehavior* board = game->mapScript.get();
    if (!piece || !board || board->mapBlocks.size() < 64 || piece->cells().empty())
        return Answer(o);
    const engine::Vec3 target =
        board->mapBlocks[static_cast<size_t>(row * 8 + col)]->transform().position();
    const engine::Vec3 local = piece->cells()[0]->transform().localPosition;
    const float offset = piece->blockShapeId == qx::BlockBehavior::kTallShapeId
                             ? qx::BlockBehavior::kFloatOffsetTall
                             : qx::BlockBehavior::kFloatOffset;
    nlohmann::json hold = PagePoint(target - local * piece->ratio);
    hold[1] = hold[1].get<float>() + offset;
    o["press"] = PagePoint(piece->initPos);
    o["hold"] = hold;
    return Answer(o);
}

// Sends a request through the game's HTTP client; its answer joins "fetches".
EMSCRIPTEN_KEEPALIVE void qx_test_fetch(const char* method, const char* url, const char* body) {
    platform::HttpRequest request;
    request.method = method ? method : "GET";
    request.url = url ? url : "";
    request.body = body ? body : "";
    if (!request.body.empty()) request.contentType = "application/json; charset=utf-8";
    platform::Http::client().Send(request, [url = request.url](platform::HttpResponse r) {
        fetchAnswers().push_back({{"url", url},
                                  {"status", r.status},
                                  {"result", static_cast<int>(r.result)},
                                  {"body", r.body.substr(0, 200)},
                                  {"error", r.error}});
    });
}

// Changes scene as a button would (for screens whose entrance is elsewhere).
EMSCRIPTEN_KEEPALIVE void qx_test_load_scene(const char* name) {
    if (name && engine::InputScript::sceneLoader) engine::InputScript::sceneLoader(name);
}

// Coins for a test that buys something.
EMSCRIPTEN_KEEPALIVE void qx_test_give_coins(int amount) {
    qx::UserInfoHandler::GetCoin(amount);
}

EMSCRIPTEN_KEEPALIVE void qx_test_set_pref(const char* key, int value) {
    platform::Services::preferences().SetInt(key ? key : "", value);
}

// Screen rectangles are in canvas pixels, origin top-left, y down.
EMSCRIPTEN_KEEPALIVE const char* qx_test_find(const char* path) {
    nlohmann::json o;
    engine::GameObject* object = engine::Runtime::Current().scene().Find(path ? path : "");
    o["found"] = object != nullptr;
    if (!object) return Answer(o);
    o["active"] = object->activeInHierarchy();
    const float h = static_cast<float>(engine::Screen::height());
    if (auto* rect = object->GetComponent<engine::RectTransform>()) {
        engine::Vec3 c[4];
        rect->GetWorldCorners(c);
        o["rect"] = {c[0].x, h - c[1].y, c[2].x - c[0].x, c[1].y - c[0].y};
    } else if (engine::Camera* camera = engine::Camera::main()) {
        // A world object (a piece, a board cell): the screen point of its origin.
        const engine::Vec3 p = camera->WorldToScreenPoint(object->transform().position());
        o["rect"] = {p.x, h - p.y, 0, 0};
    }
    if (auto* text = object->GetComponent<engine::Text>()) o["text"] = text->text();
    if (auto* slider = object->GetComponent<engine::Slider>()) o["value"] = slider->value();
    if (auto* field = object->GetComponent<engine::InputField>()) o["text"] = field->text();
    return Answer(o);
}

}  // extern "C"
