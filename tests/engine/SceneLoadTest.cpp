/*
 * Loads scenes and templates written as JSON and checks the live object trees that result. The
 * fixture registers a reader for a test component and supplies a lobby scene under a name; the
 * tests load it through SceneManager, or build templates through SceneLoader, and then look
 * objects up by path. Registration comes before the load, because the file names components by
 * type and an unregistered type is skipped. Time moves when a test steps the runtime, so an
 * asynchronous load can be watched frame by frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempAssets.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Runtime.h"
#include "layout/ComponentRegistry.h"
#include "layout/SceneLoader.h"
#include "layout/SceneManager.h"
#include "routine/Waits.h"
#include "tween/Tweens.h"
#include "ui/Image.h"
#include "ui/Selectable.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

using namespace engine;
using engine_test::TempAssets;

namespace {

// A game component known by class name; remembers what it saw on Awake.
class Probe final : public Component {
  public:
    // Set by the registered reader from the "level" field, which falls back to 0 when the key is
    // absent.
    int level = 0;
    std::string seenOnAwake;
    Ref<Text> label;

  protected:
    void Awake() override {
        // Recorded here so that the order shows: the lobby's fields give "level 7 label 로비", while
        // an Awake that ran before the reader would leave "level 0 no label".
        seenOnAwake =
            "level " + std::to_string(level) + (label ? " label " + label->text() : " no label");
    }
};

// Popup_setting is the one inactive node, and "NoSuchThing" is a type that nobody registers. The
// label path "/Text_title" starts with a slash and is resolved from Canvas, the root object of
// this file, whereas the toggle's "Check" names its own child.
const char* kLobby = R"({
  "name": "01_LobbyScene",
  "objects": [
    {"name": "Canvas", "components": [{"type": "Canvas"}], "rect": {}, "children": [
      {"name": "Text_title", "rect": {"anchors": "top-stretch", "pivot": [0.5, 1], "size": [0, 120]},
       "components": [{"type": "Text", "text": "로비", "size": 64, "color": "#E57B77"}]},
      {"name": "Popup_setting", "active": false, "rect": {"anchors": "stretch"}, "children": [
        {"name": "Btn_exit", "rect": {"size": [200, 80]},
         "components": [{"type": "Image", "color": [0, 0.5, 1, 1]}, {"type": "Button"}]},
        {"name": "Toggle_sound", "components": [{"type": "Toggle", "graphic": "Check", "isOn": true}],
         "children": [{"name": "Check", "components": [{"type": "Image"}]}]}
      ]},
      {"name": "Manager", "components": [{"type": "Probe", "level": 7, "label": "/Text_title"},
                                         {"type": "NoSuchThing"}]}
    ]}
  ]
})";

class SceneLoadTest : public ::testing::Test {
  protected:
    SceneLoadTest() {
        ComponentRegistry::Register<Probe>("Probe", [](Probe& p, const FieldReader& f) {
            p.level = f.Int("level", 0);
            // Turns the object path in the field into a reference to that object's Text, which has
            // to be there by the time Awake reads it.
            p.label = f.Component<Text>("label");
        });
        assets.Scene("01_LobbyScene", kLobby);
    }
    // Declared first, so it is constructed before the assets and destroyed after them.
    Runtime runtime;
    TempAssets assets;
};

TEST_F(SceneLoadTest, ObjectsAreFoundByPathWithTheirComponentsConfigured) {
    // An ASSERT rather than an EXPECT, since the lookups below dereference their results and would
    // crash on a failed load.
    ASSERT_TRUE(SceneManager::LoadSceneNow("01_LobbyScene"));
    SceneTree& scene = runtime.scene();
    GameObject* exit = scene.Find("Canvas/Popup_setting/Btn_exit");
    ASSERT_NE(exit, nullptr);
    // Btn_exit has no "active" key of its own; it is inactive in the hierarchy because its parent
    // popup is. Find reaches it all the same.
    EXPECT_FALSE(exit->activeInHierarchy());
    EXPECT_FALSE(scene.Find("Canvas/Popup_setting")->activeSelf());
    EXPECT_EQ(exit->GetComponent<Image>()->color, (Color{0, 0.5f, 1, 1}));
    EXPECT_NE(exit->GetComponent<Button>(), nullptr);

    auto* title = scene.Find("Canvas/Text_title")->GetComponent<Text>();
    EXPECT_EQ(title->text(), "로비");
    EXPECT_FLOAT_EQ(title->fontSize, 64);

    auto* toggle = scene.Find("Canvas/Popup_setting/Toggle_sound")->GetComponent<Toggle>();
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(toggle->graphic.get(),
              scene.Find("Canvas/Popup_setting/Toggle_sound/Check")->GetComponent<Image>());

    // A game component by class name, configured before its Awake, with a
    // reference to a component elsewhere in the file; an unknown type is skipped.
    auto* probe = scene.Find("Canvas/Manager")->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->seenOnAwake, "level 7 label 로비");
    EXPECT_EQ(scene.Find("Canvas/Manager")->componentCount(), 2u);  // RectTransform + Probe
    EXPECT_EQ(SceneManager::activeSceneName(), "01_LobbyScene");
}

TEST_F(SceneLoadTest, ATemplateInstantiatedTwiceGivesIndependentCopies) {
    assets.Template("02_Home/MailContent", R"({
      "name": "MailContent", "rect": {"size": [900, 160]},
      "components": [{"type": "Image", "color": "#FFFFFF"}],
      "children": [{"name": "Text_title", "components": [{"type": "Text", "text": "주간 랭킹"}]},
                   {"name": "Btn_receive", "components": [{"type": "Image"}, {"type": "Button"}]}]})");
    GameObject* list = GameObject::Create("List");
    GameObject* first = SceneLoader::Instantiate("02_Home/MailContent", list);
    GameObject* second = SceneLoader::Instantiate("02_Home/MailContent", list);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(list->childCount(), 2u);
    // Changes the first copy only; the second must still show the template's text, which it would
    // not if the two shared a Text.
    first->Find("Text_title")->GetComponent<Text>()->SetText("보상");
    EXPECT_EQ(second->Find("Text_title")->GetComponent<Text>()->text(), "주간 랭킹");
    EXPECT_TRUE(second->activeInHierarchy());
    EXPECT_NE(second->Find("Btn_receive")->GetComponent<Button>(), nullptr);

    // A node can place a template and rename it.
    const auto node = nlohmann::json::parse(R"({"template": "02_Home/MailContent", "name": "Mail_3",
                                                 "rect": {"pos": [0, -320]}})");
    // The node's own name replaces "MailContent", while the children still come from the template,
    // so the path below runs through the new name.
    GameObject* third = SceneLoader::InstantiateJson(node, list);
    EXPECT_EQ(third->name(), "Mail_3");
    EXPECT_EQ(list->Find("Mail_3/Text_title")->GetComponent<Text>()->text(), "주간 랭킹");

    // Both a template that does not exist and a name that climbs out of the folder yield null
    // instead of an object.
    EXPECT_EQ(SceneLoader::Instantiate("02_Home/Missing", list), nullptr);
    EXPECT_EQ(SceneLoader::Instantiate("../outside", list), nullptr);
}

// Has no end of its own and stops only when something outside ends it. The counter is held by
// reference, so the caller's int must outlive the routine.
Routine CountForever(int& ticks) {
    while (true) {
        ++ticks;
        co_await WaitFrames(1);
    }
}

TEST_F(SceneLoadTest, AsyncLoadSwapsScenesAtTheEndOfAFrameAndKeepsPersistentObjects) {
    assets.Scene("HomeScene", R"({"objects": [{"name": "HomeUI"}]})");
    ASSERT_TRUE(SceneManager::LoadSceneNow("01_LobbyScene"));
    GameObject* manager = GameObject::Create("SoundManager");
    // Exempts the object from the swap; the lookup after the swap must return this same pointer,
    // not a new object of that name.
    GameObject::DontDestroyOnLoad(manager);
    GameObject* title = runtime.scene().Find("Canvas/Text_title");
    int ticks = 0;
    StartRoutine(title, CountForever(ticks));
    // Ten seconds is far longer than the few frames stepped here, so if the fade is inactive at
    // the end, the swap ended it and not its own duration.
    auto fade = Tweens::Fade(*title->GetComponent<Text>(), 0, 10);

    std::vector<std::string> loaded;
    SceneManager::Get().sceneLoaded.Subscribe(
        [&](const std::string& name) { loaded.push_back(name); });
    auto op = SceneManager::LoadSceneAsync("HomeScene");
    runtime.Step(1.0f / 60);  // the file is read
    EXPECT_FALSE(op->isDone);
    EXPECT_NE(runtime.scene().Find("Canvas"), nullptr);
    runtime.Step(1.0f / 60);  // the scenes are swapped
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(loaded, (std::vector<std::string>{"HomeScene"}));
    EXPECT_EQ(runtime.scene().Find("Canvas"), nullptr);
    EXPECT_NE(runtime.scene().Find("HomeUI"), nullptr);
    EXPECT_EQ(runtime.scene().Find("SoundManager"), manager);

    // What belonged to the old scene's objects ended with them.
    const int ticksAtSwap = ticks;
    // A routine that had survived the swap would add one tick in each of these five frames.
    runtime.StepFrames(5);
    EXPECT_EQ(ticks, ticksAtSwap);
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(SceneLoadTest, ABrokenOrMissingSceneLeavesTheCurrentOneRunning) {
    assets.Scene("Broken", "{ not json");
    std::vector<std::string> errors;
    // The sink writes into a local vector, so the previous sink is put back before that vector
    // goes out of scope.
    auto previous = Log::SetSink([&](LogLevel level, std::string_view m) {
        if (level == LogLevel::Error) errors.emplace_back(m);
    });
    ASSERT_TRUE(SceneManager::LoadSceneNow("01_LobbyScene"));
    EXPECT_FALSE(SceneManager::LoadSceneNow("Broken"));
    auto op = SceneManager::LoadSceneAsync("NoSuchScene");
    runtime.StepFrames(3);
    Log::SetSink(previous);
    // A failed load is marked done as well, so code that waits on isDone has to look at failed to
    // tell the two apart.
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(op->failed);
    EXPECT_NE(runtime.scene().Find("Canvas/Text_title"), nullptr);
    // One error comes from the text that does not parse and one from the missing file. The call
    // below runs after the sink was restored, so it cannot add to this count.
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_FALSE(SceneManager::LoadSceneNow("../../etc/passwd"));
}

}  // namespace
