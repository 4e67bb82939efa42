/*
 * Turns a line-based text script into steps sorted by frame, then plays them into the Input queue.
 * Parsing rejects the whole script at the first malformed line, so playback can rely on its steps
 * being well formed. Each Feed() stands for one frame: it releases the previous tap, advances the
 * script's own frame count and runs the steps that are due. A wait step whose condition is unmet
 * stops that count, which delays everything after it. Objects are looked up by path when a step
 * runs, not when it is parsed.
 */
#include "input/InputScript.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Runtime.h"
#include "input/Input.h"
#include "layout/SceneManager.h"
#include "render/Camera.h"
#include "render/Screen.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/RectTransform.h"

namespace engine {
namespace {

// Carriage returns are stripped too, so scripts with Windows line endings parse the same. A blank
// string gives an empty one.
std::string Trim(std::string_view s) {
    const size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    const size_t e = s.find_last_not_of(" \t\r");
    return std::string(s.substr(b, e - b + 1));
}

// Leaves `key` untouched and returns false when the name is unknown.
bool ParseKey(const std::string& name, KeyCode& key) {
    if (name == "escape" || name == "back") return key = KeyCode::Escape, true;
    if (name == "return" || name == "enter") return key = KeyCode::Return, true;
    if (name == "backspace") return key = KeyCode::Backspace, true;
    if (name == "delete") return key = KeyCode::Delete, true;
    if (name == "left") return key = KeyCode::Left, true;
    if (name == "right") return key = KeyCode::Right, true;
    if (name == "home") return key = KeyCode::Home, true;
    if (name == "end") return key = KeyCode::End, true;
    if (name == "select-all") return key = KeyCode::SelectAll, true;
    return false;
}

// Script coordinates to input coordinates (pixels, origin bottom-left).
Vec2 ToScreen(const InputScript::Step& s) {
    // Script y counts down from the top while input y counts up from the bottom. Canvas points are
    // first scaled by the first sorted canvas: at scale 2 and height 1000, (10, 20) becomes (20,
    // 960).
    const float h = static_cast<float>(Screen::height());
    if (!s.canvasSpace) return {s.point.x, h - s.point.y};
    const auto& canvases = UiSystem::Get().SortedCanvases();
    const float scale = canvases.empty() ? 1.0f : canvases.front()->scaleFactor();
    return {s.point.x * scale, h - s.point.y * scale};
}

}  // namespace

// On failure the result is empty and `error`, if given, names the line, counted from 1 with blank
// and comment lines included.
std::optional<InputScript> InputScript::Parse(std::string_view text, std::string* error) {
    InputScript script;
    std::istringstream in{std::string(text)};
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& why) -> std::optional<InputScript> {
        if (error) *error = "line " + std::to_string(number) + ": " + why;
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        ++number;
        // A '#' starts a comment anywhere, even inside the argument of text or paste.
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        line = Trim(line);
        if (line.empty()) continue;
        std::istringstream words(line);
        Step step{};
        std::string verb;
        if (!(words >> step.frame) || step.frame < 1) return fail("expected a frame number from 1");
        if (!(words >> verb)) return fail("expected an action");
        if (verb == "press" || verb == "move" || verb == "release") {
            step.kind = verb == "press"  ? Step::Kind::Press
                        : verb == "move" ? Step::Kind::Move
                                         : Step::Kind::Release;
            std::string space;
            if (!(words >> space) || (space != "canvas" && space != "screen"))
                return fail("expected canvas or screen");
            step.canvasSpace = space == "canvas";
            if (!(words >> step.point.x >> step.point.y)) return fail("expected x and y");
            // The pointer id is optional; 0 is also the pointer that taps use.
            if (!(words >> step.pointer)) step.pointer = 0;
        } else if (verb == "tap") {
            step.kind = Step::Kind::Tap;
            // Taken from the raw line instead of the word stream so that object names may contain
            // spaces: "12 tap Menu/Btn exit" gives "Menu/Btn exit".
            step.argument = Trim(line.substr(line.find("tap") + 3));
            if (step.argument.empty()) return fail("expected an object path");
        } else if (verb == "key") {
            step.kind = Step::Kind::Key;
            KeyCode key;
            if (!(words >> step.argument) || !ParseKey(step.argument, key))
                return fail("unknown key");
        } else if (verb == "text" || verb == "compose" || verb == "paste") {
            step.kind = verb == "text"      ? Step::Kind::Text
                        : verb == "compose" ? Step::Kind::Compose
                                            : Step::Kind::Paste;
            // Skips exactly one separator, so further leading spaces belong to the text: two
            // spaces before "hi" give " hi". With nothing after the verb the argument is empty.
            const size_t at = line.find(verb) + verb.size();
            step.argument = at < line.size() ? line.substr(at + 1) : "";
        } else if (verb == "load-scene") {
            step.kind = Step::Kind::LoadScene;
            step.argument = Trim(line.substr(line.find(verb) + verb.size()));
            if (step.argument.empty()) return fail("expected a scene name");
        } else if (verb == "wait" || verb == "wait-gone" || verb == "wait-scene" ||
                   verb == "wait-file") {
            step.kind = verb == "wait"         ? Step::Kind::Wait
                        : verb == "wait-gone"  ? Step::Kind::WaitGone
                        : verb == "wait-scene" ? Step::Kind::WaitScene
                                               : Step::Kind::WaitFile;
            step.argument = Trim(line.substr(line.find(verb) + verb.size()));
            if (step.argument.empty())
                return fail(verb == "wait-scene"  ? "expected a scene name"
                            : verb == "wait-file" ? "expected a file"
                                                  : "expected an object path");
        } else if (verb == "mark") {
            step.kind = Step::Kind::Mark;
            step.argument = Trim(line.substr(line.find(verb) + verb.size()));
            if (step.argument.empty()) return fail("expected a name");
        } else if (verb == "pause" || verb == "resume") {
            step.kind = verb == "pause" ? Step::Kind::Pause : Step::Kind::Resume;
        } else {
            return fail("unknown action \"" + verb + "\"");
        }
        script.steps_.push_back(std::move(step));
    }
    // Feed() stops at the first step that is not yet due, so the steps must be in frame order. The
    // sort is stable because steps of the same frame must run as written, a press before its
    // release.
    std::stable_sort(script.steps_.begin(), script.steps_.end(),
                     [](const Step& a, const Step& b) { return a.frame < b.frame; });
    return script;
}

// A tap counts one frame more, as its release comes with the next feed: a last tap at 10 gives 11.
// Time spent holding on waits is not included; an empty script gives 0.
long long InputScript::lastFrame() const {
    long long last = 0;
    for (const Step& s : steps_)
        last = std::max(last, s.frame + (s.kind == Step::Kind::Tap ? 1 : 0));
    return last;
}

namespace {

// Depth-first, parent before children. An inactive object hides its whole subtree from the search.
GameObject* FirstShownNamed(GameObject& o, std::string_view name) {
    if (!o.activeInHierarchy()) return nullptr;
    if (o.name() == name) return &o;
    for (size_t i = 0; i < o.childCount(); ++i)
        if (GameObject* found = FirstShownNamed(*o.GetChild(i), name)) return found;
    return nullptr;
}

GameObject* FirstShownAnywhere(std::string_view name) {
    auto& scene = Runtime::Current().scene();
    for (size_t i = 0; i < scene.rootCount(); ++i)
        if (GameObject* found = FirstShownNamed(*scene.GetRoot(i), name)) return found;
    for (size_t i = 0; i < scene.persistentCount(); ++i)
        if (GameObject* found = FirstShownNamed(*scene.GetPersistent(i), name)) return found;
    return nullptr;
}

}  // namespace

// A path from a root, or else from the first shown object named by its first part.
GameObject* InputScript::FindShown(std::string_view path) {
    const size_t slash = path.find('/');
    GameObject* o = Runtime::Current().scene().Find(path);
    // The fallback also runs when the full path leads to a hidden object, so a shown one of the
    // same name can still be found. For "Popup/Btn" it takes the first shown "Popup" and looks for
    // "Btn" below it.
    if (!o || !o->activeInHierarchy()) {
        GameObject* first = FirstShownAnywhere(path.substr(0, slash));
        o = first && slash != std::string_view::npos ? first->Find(path.substr(slash + 1)) : first;
    }
    // Checked again because the path below a shown object can end at an inactive child.
    return o && o->activeInHierarchy() ? o : nullptr;
}

// Null unless the last Feed() stopped at an unmet wait. The pointer refers into the script's own
// step list.
const InputScript::Step* InputScript::waitingOn() const {
    return holding_ && next_ < steps_.size() ? &steps_[next_] : nullptr;
}

std::optional<Vec2> InputScript::ScreenPointOf(std::string_view path) {
    GameObject* o = FindShown(path);
    if (!o) return std::nullopt;
    const float h = static_cast<float>(Screen::height());
    if (auto* rt = RectTransform::Of(*o)) {
        // Without a canvas the object falls through to the camera, like any world object.
        if (Canvas* canvas = Canvas::Of(*o)) {
            Vec3 corners[4];
            rt->GetWorldCorners(corners);
            // The midpoint of two opposite corners is the centre even when the rectangle is
            // rotated.
            const Vec3 centre = (corners[0] + corners[2]) * 0.5f;
            const Vec2 top = canvas->WorldToScreenTopDown(centre);
            return Vec2{top.x, h - top.y};
        }
    }
    if (Camera* camera = Camera::main()) {
        const Vec3 s = camera->WorldToScreenPoint(o->transform().position());
        return Vec2{s.x, s.y};
    }
    return std::nullopt;
}

void InputScript::Feed() {
    Input& input = Input::Get();
    ++feeds_;
    // Releases are timed by `feeds_`, which always advances, not by `frame_`, which stands still
    // during a wait; otherwise a tap followed by a wait would stay pressed. They are queued before
    // new steps, so a tap on the next frame finds pointer 0 already up.
    for (auto it = pendingReleases_.begin(); it != pendingReleases_.end();) {
        if (it->first == feeds_) {
            input.QueuePointer(Input::PointerAction::Up, 0, it->second);
            it = pendingReleases_.erase(it);
        } else {
            ++it;
        }
    }
    // While a wait holds, script time stands still. If a wait at frame 10 is met five feeds late,
    // a step at frame 12 still runs two feeds after that.
    if (!holding_) ++frame_;
    holding_ = false;
    while (next_ < steps_.size() && steps_[next_].frame <= frame_) {
        // `next_` stays on the unmet step, so the next feed tests it again.
        if (!Run(steps_[next_])) {
            holding_ = true;
            return;
        }
        ++next_;
    }
}

// Returns false only for a wait whose condition is not met yet; other steps finish at once, even
// if they had no effect.
bool InputScript::Run(const Step& s) {
    Input& input = Input::Get();
    switch (s.kind) {
        case Step::Kind::Press:
            input.QueuePointer(Input::PointerAction::Down, s.pointer, ToScreen(s));
            break;
        case Step::Kind::Move:
            input.QueuePointer(Input::PointerAction::Move, s.pointer, ToScreen(s));
            break;
        case Step::Kind::Release:
            input.QueuePointer(Input::PointerAction::Up, s.pointer, ToScreen(s));
            break;
        case Step::Kind::Tap: {
            auto point = ScreenPointOf(s.argument);
            // A missing target is logged and skipped, so the script goes on instead of holding.
            if (!point) {
                Log::Error("Script tap at frame " + std::to_string(s.frame) + ": no shown object " +
                           s.argument);
                break;
            }
            // The move brings the pointer to the target before it presses. The release waits for
            // the next feed, so the press lasts across a frame.
            input.QueuePointer(Input::PointerAction::Move, 0, *point);
            input.QueuePointer(Input::PointerAction::Down, 0, *point);
            pendingReleases_.push_back({feeds_ + 1, *point});
            break;
        }
        case Step::Kind::Key: {
            KeyCode key;
            // The result can be ignored because Parse() accepted the same name.
            ParseKey(s.argument, key);
            input.QueueKey(key, true);
            input.QueueKey(key, false);
            break;
        }
        case Step::Kind::Text:
            input.QueueText(s.argument);
            break;
        case Step::Kind::Compose:
            input.QueueComposition(s.argument);
            break;
        case Step::Kind::Paste:
            input.QueuePaste(s.argument);
            break;
        case Step::Kind::LoadScene:
            // A set `sceneLoader` replaces the default loading. The step does not wait for the
            // scene to become active; wait-scene does that.
            if (sceneLoader)
                sceneLoader(s.argument);
            else
                SceneManager::LoadScene(s.argument);
            break;
        case Step::Kind::Mark:
            if (marked) marked(s.argument);
            break;
        case Step::Kind::Pause:
            input.QueuePause(true);
            break;
        case Step::Kind::Resume:
            input.QueuePause(false);
            break;
        case Step::Kind::Wait:
            return FindShown(s.argument) != nullptr;
        case Step::Kind::WaitGone:
            // Also met at once when the object never existed.
            return FindShown(s.argument) == nullptr;
        case Step::Kind::WaitScene:
            return SceneManager::activeSceneName() == s.argument;
        case Step::Kind::WaitFile:
            // Met as soon as the file can be opened for reading, whatever it contains so far.
            if (std::FILE* f = std::fopen(s.argument.c_str(), "rb")) {
                std::fclose(f);
                return true;
            }
            return false;
    }
    return true;
}

}  // namespace engine
