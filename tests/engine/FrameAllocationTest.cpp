#include <gtest/gtest.h>


#include "AllocationCounter.h"
#include "core/Runtime.h"
#include "frame/Engine.h"
#include "layout/Resources.h"
#include "layout/SceneManager.h"
#include "main/GameComponents.h"
#include "render/Screen.h"
#include "render/null/NullRenderer.h"


using namespace engine;

namespace {

// A steady frame of the showcase (tweens looping, the list still, the draw
// list built and handed to a backend) allocates nothing.
TEST(FrameAllocationTest, ASteadyShowcaseFrameAllocatesNothing) {
    Runtime runtime;
    Screen::SetSize(540, 960);
    Resources::SetRoot(QX_ASSETS_DIR "/resources");
    SceneManager::SetSceneFolder(QX_ASSETS_DIR "/scenes");
    qx::RegisterGameComponents();
    NullRenderer backend;
    Engine::Ensure().SetBackend(&backend);
    ASSERT_TRUE(SceneManager::LoadSceneNow("EngineShowcase"));
    runtime.StepFrames(180);  // warm up: caches filled, vectors at their size

    ASSERT_TRUE(qxtest::CounterCountsAllocations());
    const long before = qxtest::AllocationCount();
    runtime.StepFrames(120);
    EXPECT_EQ(qxtest::AllocationCount(), before);
    EXPECT_GT(backend.quadCount(), 100u);
    EXPECT_GT(backend.textCount(), 20u);
    Engine::Ensure().SetBackend(nullptr);
    Resources::ResetForTest();
}

}  // namespace
