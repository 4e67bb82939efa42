#include <gtest/gtest.h>

#include "core/GameObject.h"
#include "core/Runtime.h"
#include "render/Screen.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"

using namespace engine;

namespace {

constexpr float kTolerance = 0.01f;

struct ScreenCase {
    int width, height;
    Vec2 canvasSize;  // the screen in canvas units
};

// Every phone shape keeps the whole 1080 x 1920 reference on screen.
TEST(CanvasScaleTest, ExpandKeepsTheReferenceVisibleOnEveryShape) {
    const ScreenCase cases[] = {
        {1080, 1920, {1080, 1920}},  // the reference itself (0.5625)
        {1080, 2700, {1080, 2700}},  // 0.4: tall phone, width kept
        {1080, 2400, {1080, 2400}},  // 0.45
        {540, 960, {1080, 1920}},    // half size, same shape
        {1440, 1920, {1440, 1920}},  // 0.75: tablet, height kept
        {1536, 2048, {1440, 1920}},
    };
    for (const auto& c : cases) {
        Runtime runtime;
        Screen::SetSize(c.width, c.height);
        GameObject* root = GameObject::Create("Canvas");
        auto* canvas = root->AddComponent<Canvas>();
        runtime.Step(1.0f / 60);
        const Vec2 size = RectTransform::Of(*root)->size();
        EXPECT_NEAR(size.x, c.canvasSize.x, kTolerance) << c.width << "x" << c.height;
        EXPECT_NEAR(size.y, c.canvasSize.y, kTolerance) << c.width << "x" << c.height;
        EXPECT_GE(size.x, 1080 - kTolerance);
        EXPECT_GE(size.y, 1920 - kTolerance);
        // World space of an overlay canvas is screen pixels: its corners are the screen's.
        Vec3 corners[4];
        RectTransform::Of(*root)->GetWorldCorners(corners);
        EXPECT_NEAR(corners[0].x, 0, kTolerance);
        EXPECT_NEAR(corners[2].x, static_cast<float>(c.width), 0.05f);
        EXPECT_NEAR(corners[2].y, static_cast<float>(c.height), 0.05f);
        (void)canvas;
    }
}

struct AnchorCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // Expected rectangle in the parent's space (parent is 1000 x 600, pivot at its centre).
    float xMin, yMin, width, height;
};

TEST(RectTransformTest, AnchorsAndPivotsPlaceTheRectInItsParent) {
    const AnchorCase cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         -100,
         -50,
         200,
         100},
        {"top-left corner, pivot top-left",
         {0, 1},
         {0, 1},
         {0, 1},
         {20, -30},
         {200, 100},
         -480,
         170,
         200,
         100},
        {"bottom-right, pivot bottom-right",
         {1, 0},
         {1, 0},
         {1, 0},
         {-10, 10},
         {50, 50},
         440,
         -290,
         50,
         50},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-40, -20},
         -480,
         -290,
         960,
         580},
        {"top strip, 120 high", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 120}, -500, 180, 1000, 120},
        {"half width from the left",
         {0, 0},
         {0.5f, 1},
         {0, 0.5f},
         {10, 0},
         {0, 0},
         -490,
         -300,
         500,
         600},
    };
    Runtime runtime;
    GameObject* parent = GameObject::Create("Parent");
    RectTransform& p = RectTransform::Ensure(*parent);
    p.SetSizeDelta({1000, 600});
    for (const auto& c : cases) {
        GameObject* child = GameObject::Create(c.name, parent);
        RectTransform& rt = RectTransform::Ensure(*child);
        rt.SetAnchors(c.anchorMin, c.anchorMax);
        rt.SetPivot(c.pivot);
        rt.SetSizeDelta(c.sizeDelta);
        rt.SetAnchoredPosition(c.anchoredPosition);
        const Rect r = rt.rect();
        const Vec3 pos = child->transform().localPosition;
        EXPECT_NEAR(pos.x + r.xMin(), c.xMin, kTolerance) << c.name;
        EXPECT_NEAR(pos.y + r.yMin(), c.yMin, kTolerance) << c.name;
        EXPECT_NEAR(r.width, c.width, kTolerance) << c.name;
        EXPECT_NEAR(r.height, c.height, kTolerance) << c.name;
    }
}

TEST(RectTransformTest, ChildrenFollowAResizedParentAndAdoptDirectMoves) {
    Runtime runtime;
    Screen::SetSize(1080, 1920);
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    GameObject* bar = GameObject::Create("TopBar", root);
    RectTransform& rt = RectTransform::Ensure(*bar);
    rt.SetAnchors({0, 1}, {1, 1});
    rt.SetPivot({0.5f, 1});
    rt.SetSizeDelta({0, 200});
    runtime.Step(1.0f / 60);
    EXPECT_NEAR(bar->transform().position().y, 1920, kTolerance);

    // A taller phone: the bar stays at the top edge and spans the width.
    Screen::SetSize(1080, 2400);
    runtime.Step(1.0f / 60);
    EXPECT_NEAR(bar->transform().position().y, 2400, 0.05f);
    EXPECT_NEAR(rt.size().x, 1080, kTolerance);

    // A move tween writes localPosition; the layout pass keeps it and adopts
    // it as the anchored position instead of snapping back.
    bar->transform().localPosition.y -= 50;
    runtime.Step(1.0f / 60);
    EXPECT_NEAR(rt.anchoredPosition().y, -50, kTolerance);
    EXPECT_NEAR(bar->transform().position().y, 2350, 0.05f);
}

}  // namespace
