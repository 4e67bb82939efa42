#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include "core/GameObject.h"
#include "core/Runtime.h"
#include "frame/Engine.h"
#include "layout/Resources.h"
#include "layout/SceneManager.h"
#include "render/sdl/SdlSnapshot.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

using namespace engine;

namespace {

bool Near(SDL_Color c, double r, double g, double b) {
    return std::abs(c.r - r) <= 8 && std::abs(c.g - g) <= 8 && std::abs(c.b - b) <= 8;
}

// The software snapshot draws images and Korean text where the layout put them.
TEST(SnapshotTest, DrawsImagesAndKoreanTextInPlace) {
    {
        Runtime runtime;
        auto snapshot = SdlSnapshot::Create(108, 192);  // a tenth of the reference
        ASSERT_NE(snapshot, nullptr);
        Engine::Ensure().SetBackend(snapshot.get());
        GameObject* root = GameObject::Create("Canvas");
        root->AddComponent<Canvas>();
        GameObject* panel = GameObject::Create("Panel", root);
        RectTransform& rt = RectTransform::Ensure(*panel);
        rt.SetAnchors({0, 1}, {0, 1});
        rt.SetPivot({0, 1});
        rt.SetSizeDelta({500, 500});  // the top-left 50 x 50 pixels
        panel->AddComponent<Image>()->color = {1, 0, 0, 1};

        GameObject* label = GameObject::Create("Label", root);
        RectTransform& lt = RectTransform::Ensure(*label);
        lt.SetAnchors({0, 0}, {1, 0});
        lt.SetPivot({0.5f, 0});
        lt.SetSizeDelta({0, 600});  // the bottom 60 pixels
        auto* text = label->AddComponent<Text>();
        text->font = Resources::LoadFont("Fonts/NanumGothic");
        ASSERT_NE(text->font, nullptr);
        text->fontSize = 400;
        text->alignment = TextAnchor::MiddleCenter;
        text->color = {1, 1, 1, 1};
        text->SetText("블록");
        runtime.StepFrames(2);

        EXPECT_TRUE(Near(snapshot->PixelAt(25, 25), 255, 0, 0));
        EXPECT_FALSE(Near(snapshot->PixelAt(80, 25), 255, 0, 0));
        int lit = 0, litAbove = 0;
        for (int y = 0; y < 192; ++y)
            for (int x = 0; x < 108; ++x) {
                const SDL_Color c = snapshot->PixelAt(x, y);
                const bool white = c.r > 200 && c.g > 200 && c.b > 200;
                if (white && y >= 132) ++lit;
                if (white && y < 120 && x >= 50) ++litAbove;
            }
        EXPECT_GT(lit, 100);  // the glyphs are there
        EXPECT_EQ(litAbove, 0);
        Engine::Ensure().SetBackend(nullptr);
        Resources::ResetForTest();
    }
    TTF_Quit();
    SDL_Quit();
}

// Additive quads, plain and textured, add their colour to what is under them;
// normal ones paint over it.
TEST(SnapshotTest, AdditiveQuadsAddTheirColourToWhatIsBelow) {
    {
        Runtime runtime;
        auto snapshot = SdlSnapshot::Create(108, 192);
        ASSERT_NE(snapshot, nullptr);
        Engine::Ensure().SetBackend(snapshot.get());
        GameObject* root = GameObject::Create("Canvas");
        root->AddComponent<Canvas>();
        auto add = [&](float x, float y, float w, float h, Color c, BlendMode blend,
                       const char* sprite) {
            GameObject* o = GameObject::Create("Quad", root);
            RectTransform& rt = RectTransform::Ensure(*o);
            rt.SetAnchors({0, 1}, {0, 1});
            rt.SetPivot({0, 1});
            rt.SetAnchoredPosition({x * 10, -y * 10});
            rt.SetSizeDelta({w * 10, h * 10});
            auto* image = o->AddComponent<Image>();
            image->color = c;
            image->blend = blend;
            if (sprite) image->sprite = Resources::LoadSprite(sprite);
        };
        add(0, 0, 108, 100, {0.5f, 0, 0, 1}, BlendMode::Normal, nullptr);
        add(0, 0, 50, 100, {0, 0.5f, 0, 1}, BlendMode::Additive, nullptr);
        add(50, 0, 58, 100, {0, 0, 0.5f, 1}, BlendMode::Additive, "engine/White");
        add(0, 50, 108, 50, {0, 0.5f, 0, 1}, BlendMode::Normal, "engine/White");
        runtime.StepFrames(2);

        EXPECT_TRUE(Near(snapshot->PixelAt(25, 25), 128, 128, 0));  // plain, added
        EXPECT_TRUE(Near(snapshot->PixelAt(80, 25), 128, 0, 128));  // textured, added
        EXPECT_TRUE(Near(snapshot->PixelAt(80, 75), 0, 128, 0));    // normal, painted over
        Engine::Ensure().SetBackend(nullptr);
        Resources::ResetForTest();
    }
    TTF_Quit();
    SDL_Quit();
}

// A scene of the screens' parts at 540 x 960: a text with a stray closing
// tag and a big red number, a glow added over a panel, and a cut-out mask
// dimming all but the button. The pictures are left beside the test program.
TEST(SnapshotTest, RichTextSizesTheGlowAndTheCutoutLookRight) {
    {
        Runtime runtime;
        auto snapshot = SdlSnapshot::Create(540, 960);
        ASSERT_NE(snapshot, nullptr);
        Engine::Ensure().SetBackend(snapshot.get());
        Resources::SetRoot(QX_ASSETS_DIR "/resources");
        SceneManager::SetSceneFolder(QX_TEST_SCENES_DIR);
        ASSERT_TRUE(SceneManager::LoadSceneNow("ScreenParts"));
        runtime.StepFrames(30);  // the glow at the top of its pulse
        snapshot->SavePng("screen-parts.png");

        // The button shows through the hole; the panel around it is dimmed.
        const SDL_Color button = snapshot->PixelAt(380, 530);
        EXPECT_GT(button.r, 200);
        EXPECT_TRUE(Near(snapshot->PixelAt(60, 640), 0x20 * 0.294, 0x28 * 0.294, 0x4A * 0.294));
        EXPECT_TRUE(Near(snapshot->PixelAt(380, 610), 0x20 * 0.294, 0x28 * 0.294, 0x4A * 0.294));
        // Its bands meet without a seam: no row of the dim is covered twice.
        for (int y = 300; y < 800; ++y) {
            const SDL_Color above = snapshot->PixelAt(20, y - 1), at = snapshot->PixelAt(20, y);
            EXPECT_LE(std::abs(at.r - above.r) + std::abs(at.g - above.g) + std::abs(at.b - above.b),
                      4)
                << "row " << y;
        }

        runtime.scene().Find("Canvas/Dim")->SetActive(false);
        runtime.StepFrames(1);
        snapshot->SavePng("screen-parts-unmasked.png");
        // Added, the glow brightens even the panel's blue, which painting a
        // warmer colour over it would darken.
        const SDL_Color panel = snapshot->PixelAt(60, 640), glow = snapshot->PixelAt(230, 555);
        EXPECT_TRUE(Near(panel, 0x20, 0x28, 0x4A));
        EXPECT_GT(glow.r, panel.r + 80);
        EXPECT_GT(glow.b, panel.b + 10);

        // The red "5" at size 120 is about twice as tall as the text at 56 and
        // stands on the same baseline; the stray "</color>" is not shown.
        int redTop = 960, redBottom = -1, darkTop = 960, darkBottom = -1;
        for (int y = 70; y < 320; ++y)
            for (int x = 55; x < 485; ++x) {
                const SDL_Color c = snapshot->PixelAt(x, y);
                if (c.r > 180 && c.g < 90 && c.b < 90)
                    redTop = std::min(redTop, y), redBottom = std::max(redBottom, y);
                if (c.r < 90 && c.g < 90 && c.b < 110)
                    darkTop = std::min(darkTop, y), darkBottom = std::max(darkBottom, y);
            }
        ASSERT_GE(redBottom, 0);
        ASSERT_GE(darkBottom, 0);
        const int redHeight = redBottom - redTop, darkHeight = darkBottom - darkTop;
        EXPECT_GT(redHeight, darkHeight * 3 / 2) << redHeight << " vs " << darkHeight;
        EXPECT_NEAR(redBottom, darkBottom, 6);
        Engine::Ensure().SetBackend(nullptr);
        Resources::ResetForTest();
    }
    TTF_Quit();
    SDL_Quit();
}

}  // namespace
