#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "core/Runtime.h"
#include "frame/Engine.h"
#include "layout/Resources.h"
#include "layout/SceneManager.h"
#include "main/showcase/ShowcaseComponents.h"
#include "render/Screen.h"
#include "render/null/NullRenderer.h"

// Counts every allocation of this program while counting is on.
namespace {
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};
}  // namespace

// The replacements pair malloc with free; GCC cannot see that through inlining.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (gCounting.load(std::memory_order_relaxed))
        gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

using namespace engine;

namespace {

// A steady frame of the showcase (tweens looping, the list still, the draw
// list built and handed to a backend) allocates nothing.
TEST(FrameAllocationTest, ASteadyShowcaseFrameAllocatesNothing) {
    Runtime runtime;
    Screen::SetSize(540, 960);
    Resources::SetRoot(QX_ASSETS_DIR "/resources");
    SceneManager::SetSceneFolder(QX_ASSETS_DIR "/scenes");
    qx::RegisterShowcaseComponents();
    NullRenderer backend;
    Engine::Ensure().SetBackend(&backend);
    ASSERT_TRUE(SceneManager::LoadSceneNow("EngineShowcase"));
    runtime.StepFrames(180);  // warm up: caches filled, vectors at their size

    gAllocations = 0;
    gCounting = true;
    runtime.StepFrames(120);
    gCounting = false;
    EXPECT_EQ(gAllocations.load(), 0);
    EXPECT_GT(backend.quadCount(), 100u);
    EXPECT_GT(backend.textCount(), 20u);
    Engine::Ensure().SetBackend(nullptr);
    Resources::ResetForTest();
}

}  // namespace
