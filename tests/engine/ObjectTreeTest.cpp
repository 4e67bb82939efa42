/*
 * Follows game objects through creation, activation, lookup, moving and destruction in a scene
 * tree. The tests build small trees with GameObject::Create, advance the fixture's runtime by
 * hand, and compare the outcome. A Recorder component writes its callbacks into the fixture's
 * shared log, so the order of calls can be checked as one list of strings. Destroying an object
 * only marks it until a step ends, so a check before the step and a check after it expect
 * different things.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameObject.h"
#include "core/Runtime.h"

using namespace engine;

namespace {

// Records every lifecycle call with the object's name.
class Recorder : public Component {
public:
    explicit Recorder(std::vector<std::string>& log) : log_(log) {}
    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void Update() override { Add("Update"); }
    void LateUpdate() override { Add("LateUpdate"); }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }

private:
    // Entries have the form name, colon, callback, such as "a:Awake". The name is read at the time
    // of the call, so the component must already be attached to its object.
    void Add(const char* what) { log_.push_back(gameObject().name() + ":" + what); }
    std::vector<std::string>& log_;
};

class ObjectTreeTest : public ::testing::Test {
protected:
    std::vector<std::string> log;  // outlives the runtime, whose teardown still logs
    Runtime runtime;
};

TEST_F(ObjectTreeTest, LifecycleRunsInDocumentedOrder) {
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Recorder>(log);
    // The log pins the order only: it does not tell whether Awake and OnEnable ran inside
    // AddComponent or during this step.
    runtime.Step(0.016f);
    GameObject::Destroy(a);
    // The second step carries out the destruction. The expected list holds one Update, so an
    // object marked before a step is not updated again in it.
    runtime.Step(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Update",
                                             "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
}

TEST_F(ObjectTreeTest, InactiveObjectAwakesOnFirstActivation) {
    GameObject* a = GameObject::Create("a");
    // The object goes inactive before the recorder is attached. In the other order the component
    // would join an active object and could log Awake too early.
    a->SetActive(false);
    a->AddComponent<Recorder>(log);
    runtime.Step(0.016f);
    EXPECT_TRUE(log.empty());
    a->SetActive(true);
    runtime.Step(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Update",
                                             "a:LateUpdate"}));
}

TEST_F(ObjectTreeTest, FindsByPathAndByName) {
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* popup = GameObject::Create("Popup_setting", canvas);
    GameObject* exit = GameObject::Create("Btn_exit", popup);
    // A scene path starts with the name of the root object, while Find on an object takes a path
    // below it, without its own name. FindChild takes a bare name and reaches deeper levels.
    EXPECT_EQ(runtime.scene().Find("Canvas/Popup_setting/Btn_exit"), exit);
    EXPECT_EQ(canvas->Find("Popup_setting/Btn_exit"), exit);
    EXPECT_EQ(canvas->FindChild("Btn_exit"), exit);
    // A path has to name each level, so leaving out Popup_setting finds nothing.
    EXPECT_EQ(runtime.scene().Find("Canvas/Btn_exit"), nullptr);
    EXPECT_EQ(canvas->Find("Popup_setting/Missing"), nullptr);
}

TEST_F(ObjectTreeTest, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject* a = GameObject::Create("a");
    GameObject* child = GameObject::Create("child", a);
    // The Ref can be tested after its target is gone, when the raw pointer would dangle. Watching
    // the child instead of the destroyed parent shows that the whole subtree goes.
    Ref<GameObject> ref(child);
    GameObject::Destroy(a);
    EXPECT_TRUE(ref);  // still there until the frame ends
    EXPECT_EQ(runtime.scene().Find("a"), nullptr);  // but no longer found
    runtime.Step(0.016f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(runtime.scene().rootCount(), 0u);
}

// Destroys a sibling during its own Update: the walk must not touch freed memory.
class DestroysOther : public Component {
public:
    Ref<GameObject> other;  // null once destroyed: a second Destroy is a no-op
    int updates = 0;
    void Update() override {
        ++updates;
        GameObject::Destroy(other.get());
    }
};

TEST_F(ObjectTreeTest, DestroyDuringUpdateIsSafe) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    auto* killer = a->AddComponent<DestroysOther>();
    killer->other = b;
    b->AddComponent<Recorder>(log);
    // In the first frame the killer destroys b; in the second its reference is already null and
    // Destroy receives null. Two updates show that the killer itself kept running.
    runtime.StepFrames(2);
    EXPECT_EQ(killer->updates, 2);
    // Only the last entry is compared, which leaves open whether b still had an Update of its own
    // in the first frame.
    EXPECT_EQ(log.back(), "b:OnDestroy");
}

TEST_F(ObjectTreeTest, PersistentObjectsSurviveSceneUnload) {
    GameObject* keeper = GameObject::Create("Keeper");
    GameObject::DontDestroyOnLoad(keeper);
    GameObject* sceneObject = GameObject::Create("Screen");
    Ref<GameObject> keeperRef(keeper), sceneRef(sceneObject);
    // Unloading takes effect at once: the references are checked with no step in between, unlike
    // after GameObject::Destroy.
    runtime.scene().UnloadScene();
    EXPECT_TRUE(keeperRef);
    EXPECT_FALSE(sceneRef);
    EXPECT_TRUE(keeper->isPersistent());
    EXPECT_EQ(runtime.scene().Find("Keeper"), keeper);
}

TEST_F(ObjectTreeTest, WorldPositionFollowsParents) {
    GameObject* parent = GameObject::Create("p");
    parent->transform().localPosition = {10, 0, 0};
    parent->transform().localScale = {2, 2, 1};
    GameObject* child = GameObject::Create("c", parent);
    child->transform().localPosition = {1, 1, 0};
    // The parent's scale applies to the child's offset before its position is added: x is 10 + 2 *
    // 1 = 12 and y is 0 + 2 * 1 = 2.
    EXPECT_EQ(child->transform().position(), (Vec3{12, 2, 0}));
    // Setting a world position works backwards to the local one: x becomes (0 - 10) / 2 = -5.
    child->transform().SetPosition({0, 0, 0});
    EXPECT_EQ(child->transform().localPosition, (Vec3{-5, 0, 0}));
}

TEST_F(ObjectTreeTest, DeactivatingAParentDisablesChildren) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent);
    child->AddComponent<Recorder>(log);
    runtime.Step(0.016f);
    // Drops the first frame's entries, so that only the effect of the deactivation is left to
    // compare.
    log.clear();
    parent->SetActive(false);
    runtime.Step(0.016f);
    // The single entry shows that the parent's switch reaches the child's component and that the
    // next step no longer updates it.
    EXPECT_EQ(log, (std::vector<std::string>{"c:OnDisable"}));
    EXPECT_FALSE(child->activeInHierarchy());
}

}  // namespace
