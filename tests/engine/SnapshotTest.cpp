#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include "core/GameObject.h"
#include "core/Runtime.h"
#include "frame/Engine.h"
#include "layout/Resources.h"
#include "render/sdl/SdlSnapshot.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

using namespace engine;

namespace {

bool Near(SDL_Color c, int r, int g, int b) {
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

}  // namespace
