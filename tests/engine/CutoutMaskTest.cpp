#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "render/DrawList.h"
#include "ui/CutoutMask.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/Selectable.h"
#include "ui/UiDraw.h"

using namespace engine;
using engine_test::UiFixture;

namespace {

// Two buttons under a full-screen mask whose hole follows the first one.
class CutoutMaskTest : public UiFixture {
  protected:
    CutoutMaskTest() : UiFixture(540, 960) {
        ok = MakeButton("Btn_ok", {300, 400}, {200, 100});
        other = MakeButton("Btn_other", {800, 1400}, {200, 100});
        GameObject* dim = MakeRect("Dim", nullptr, {540, 960}, {1080, 1920});
        mask = dim->AddComponent<CutoutMask>();
        mask->target = RectTransform::Of(*ok);
    }
    GameObject* MakeButton(const std::string& name, Vec2 centre, Vec2 size) {
        GameObject* o = MakeRect(name, nullptr, centre, size);
        o->AddComponent<Image>();
        o->AddComponent<Button>()->onClick.Subscribe([this, name] { clicks.push_back(name); });
        return o;
    }

    GameObject *ok, *other;
    CutoutMask* mask;
    std::vector<std::string> clicks;
};

TEST_F(CutoutMaskTest, TheHolePassesPointersThroughAndTheDimmedPartBlocksThem) {
    Tap({300, 400});    // in the hole
    Tap({800, 1400});   // under the dim
    Tap({395, 445});    // the hole's corner
    Tap({410, 400});    // just right of the hole
    EXPECT_EQ(clicks, (std::vector<std::string>{"Btn_ok", "Btn_ok"}));

    // The hole follows its target; padding grows it.
    RectTransform::Of(*ok)->SetAnchoredPosition({800, 1400});
    RectTransform::Of(*other)->SetAnchoredPosition({300, 400});
    mask->padding = 20;
    clicks.clear();
    Tap({300, 400});
    Tap({800, 1400});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Btn_ok"}));
    EXPECT_EQ(UiSystem::Get().RaycastTop(ToScreen({910, 1400})), nullptr);  // the padding
    EXPECT_EQ(UiSystem::Get().RaycastTop(ToScreen({930, 1400})), &mask->gameObject());
}

TEST_F(CutoutMaskTest, ItDimsFourBandsAroundTheHoleAndAllOfItWithoutOne) {
    mask->target = nullptr;
    mask->holeCenter = {-240, -560};  // local to the mask's centre: canvas (300, 400)
    mask->holeSize = {200, 100};
    runtime.Step(1.0f / 60);
    EXPECT_EQ(mask->hole(), (Rect{-340, -610, 200, 100}));
    DrawList list;
    DrawCanvas(*canvas, list);
    // Drawn quads: the two buttons, then the mask's bands. Their area is the
    // screen less the hole (canvas units at half scale on a 540 x 960 screen).
    auto area = [](const DrawQuad& q) {
        return (q.corner[1].x - q.corner[0].x) * (q.corner[3].y - q.corner[0].y);
    };
    ASSERT_EQ(list.quads.size(), 6u);
    float dimmed = 0;
    for (size_t i = 2; i < list.quads.size(); ++i) dimmed += area(list.quads[i]);
    EXPECT_FLOAT_EQ(dimmed, 540 * 960 - 100 * 50);

    mask->holeCenter = {5000, 0};  // off the mask: it all dims
    list.Clear();
    DrawCanvas(*canvas, list);
    ASSERT_EQ(list.quads.size(), 3u);
    EXPECT_FLOAT_EQ(area(list.quads[2]), 540 * 960);
    clicks.clear();
    Tap({300, 400});
    EXPECT_TRUE(clicks.empty());
}

}  // namespace
