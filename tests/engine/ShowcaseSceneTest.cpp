/*
 * Plays scripted taps and drags against the showcase scene and checks what the user would see. The
 * constructor sets the screen size and asset folders and registers the game's components before
 * loading the scene by name, since the load depends on them. Each test then feeds input through
 * Play and reads the result from the scene tree.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameObject.h"
#include "core/Runtime.h"
#include "input/Input.h"
#include "input/InputScript.h"
#include "layout/Resources.h"
#include "layout/SceneManager.h"
#include "main/GameComponents.h"
#include "render/Screen.h"
#include "ui/RecyclingList.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"

using namespace engine;

namespace {

// The engine showcase as the client runs it, on a stepped clock.
class ShowcaseSceneTest : public ::testing::Test {
  protected:
    ShowcaseSceneTest() {
        Screen::SetSize(540, 960);
        Resources::SetRoot(QX_ASSETS_DIR "/resources");
        SceneManager::SetSceneFolder(QX_ASSETS_DIR "/scenes");
        qx::RegisterGameComponents();
        EXPECT_TRUE(SceneManager::LoadSceneNow("EngineShowcase"));
        runtime.StepFrames(2);
    }
    // The resource root is static state that outlives the fixture, so it is reset for whichever
    // test comes next.
    ~ShowcaseSceneTest() override { Resources::ResetForTest(); }

    // Feeds the script before each step, so a step sees the input meant for it, and runs one frame
    // past the last line: a script ending at frame 44 takes 45 steps. A script that does not parse
    // fails the test and returns from here only, not from the caller.
    void Play(const std::string& text) {
        auto script = InputScript::Parse(text, nullptr);
        ASSERT_TRUE(script);
        const long long start = runtime.time().frameCount();
        for (long long f = 1; f <= script->lastFrame() + 1; ++f) {
            script->Feed();
            runtime.Step(1.0f / 60);
        }
        (void)start;
    }
    std::string TextAt(GameObject* o, const char* path) {
        GameObject* t = o ? o->Find(path) : nullptr;
        return t && t->GetComponent<Text>() ? t->GetComponent<Text>()->text() : "<none>";
    }

    Runtime runtime;
};

TEST_F(ShowcaseSceneTest, TheButtonOpensAndClosesThePanel) {
    GameObject* popup = runtime.scene().Find("Canvas/Popup_setting");
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->activeSelf());
    Play(
        "1 tap Canvas/Widgets/Btn_count\n40 tap Canvas/Widgets/Btn_count\n44 tap "
        "Canvas/Widgets/Btn_open\n");
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_EQ(TextAt(runtime.scene().Find("Canvas/Widgets/Btn_count"), "Text_count"), "탭 2회");
    Play("1 tap Canvas/Popup_setting/Box/Btn_exit\n");
    EXPECT_FALSE(popup->activeSelf());
}

TEST_F(ShowcaseSceneTest, TheThousandRowListKeepsOnlyTheRowsInView) {
    GameObject* scroll = runtime.scene().Find("Canvas/List/Scroll");
    ASSERT_NE(scroll, nullptr);
    auto* list = scroll->GetComponent<RecyclingList>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->totalCount, 1000);
    // A thousand rows are served by at most eight live cells; CellAt finds a cell by row index and
    // gives null for a row that has none.
    EXPECT_LE(list->activeCellCount(), 8u);
    EXPECT_EQ(TextAt(list->CellAt(0), "Badge/Text_rank"), "1");

    // Drag the list up by about 1000 canvas units (500 screen pixels), then let it glide.
    Play(
        "1 press screen 270 780\n2 move screen 270 660\n3 move screen 270 510\n4 move screen 270 "
        "360\n"
        "5 move screen 270 280\n6 release screen 270 280\n");
    runtime.StepFrames(120);
    // Where the glide stops is not fixed, so the checks below are derived from this index.
    const int first = list->firstVisibleIndex();
    EXPECT_GE(first, 5);
    EXPECT_LE(list->activeCellCount(), 8u);
    GameObject* cell = list->CellAt(first + 1);
    ASSERT_NE(cell, nullptr);
    // Ranks count from 1 and indices from 0: if the first visible index is 6, the cell at 7 must
    // read "8".
    EXPECT_EQ(TextAt(cell, "Badge/Text_rank"), std::to_string(first + 2));
    EXPECT_EQ(list->CellAt(0), nullptr);
}

}  // namespace
