/*
 * Turns game events into JSON lines in a file that a test driver can read while the game runs.
 * Open must succeed before anything is written, and Watch hooks the event sources, whose handlers
 * each build one object and pass it to Write. WriteEnd adds the summary and closes the stream,
 * after which Write drops whatever still arrives.
 */
#include "main/StateOut.h"

#include "core/Runtime.h"
#include "input/InputScript.h"
#include "data/user/UserInfo.h"
#include "data/user/UserInfoHandler.h"
#include "layout/SceneManager.h"
#include "popup/PopupWatch.h"
#include "tutorial/TutorialManager.h"
#include "ui/EventHandler.h"

namespace qx {
namespace {

long long Frame() { return engine::Runtime::Current().time().frameCount(); }

nlohmann::json UserCounters() {
    const UserInfo* user = UserInfo::userInfo.get();
    // The null pointer becomes JSON null, so "user" stays in the summary even before a record is
    // chosen.
    if (!user) return nullptr;
    return {{"coins", user->coinNum},
            {"hearts", user->heartNum},
            {"rankTickets", user->rankTicketNum},
            {"keys", user->keyNum},
            {"highScore", user->highScore},
            {"currPlaceNum", user->currPlaceNum},
            {"placePuzzleLevel", user->placePuzzleLevel},
            {"currPuzzleLevel", user->currPuzzleLevel}};
}

}  // namespace

bool StateOut::Open(const std::string& file) {
    out_.open(file, std::ios::out | std::ios::trunc);
    return out_.is_open();
}

void StateOut::Write(nlohmann::json line) {
    if (!out_.is_open()) return;
    // dump() without an indent escapes line breaks inside texts, so one object stays on one line.
    // Keys come out sorted: a dialog opening in frame 12 gives
    // {"event":"popup","frame":12,"name":...,"open":true}.
    out_ << line.dump() << '\n';
    out_.flush();
}

void StateOut::Watch() {
    engine::SceneManager::Get().sceneLoaded.Subscribe([this](const std::string& name) {
        Write({{"frame", Frame()}, {"event", "scene"}, {"name", name},
               {"tutorial", TutorialManager::tutorialManager != nullptr}});
    });
    PopupWatch::changed().Subscribe([this](const std::string& name, bool open) {
        Write({{"frame", Frame()}, {"event", "popup"}, {"name", name}, {"open", open}});
    });
    UserInfoHandler::onSaved_local.Subscribe(
        [this] { Write({{"frame", Frame()}, {"event", "save"}, {"where", "local"}}); });
    EventHandler::Get().onSuccess_saveUserData.Subscribe(
        [this] { Write({{"frame", Frame()}, {"event", "save"}, {"where", "server"}}); });
    EventHandler::Get().onSet_simpleTextPop.Subscribe([this](engine::GameObject*, const std::string& text) {
        Write({{"frame", Frame()}, {"event", "toast"}, {"text", text}});
    });
    // A single slot, not an event: assigning it replaces any earlier handler.
    engine::InputScript::marked = [this](const std::string& name) {
        Write({{"frame", Frame()}, {"event", "mark"}, {"name", name}});
    };
}

// The handler holds `this`, so it must not stay in the static slot after destruction.
StateOut::~StateOut() { engine::InputScript::marked = nullptr; }

nlohmann::json StateOut::Summary() {
    return {{"frame", Frame()},
            {"scene", engine::SceneManager::activeSceneName()},
            {"popups", PopupWatch::open()},
            {"user", UserCounters()}};
}

void StateOut::WriteEnd() {
    nlohmann::json end = Summary();
    end["event"] = "end";
    Write(end);
    out_.close();  // the end line is the last: shutting down saves nothing worth a line
}

}  // namespace qx
