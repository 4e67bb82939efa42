#pragma once

#include <memory>

#include "render/Sprite.h"
#include "ui/Graphic.h"

namespace engine {

// A sprite or a plain colour filling the rectangle. Sliced keeps the sprite's
// border at its size and stretches the middle; Filled shows a part of the image
// (a progress bar, a radial timer) given by fillAmount.
class Image final : public Graphic {
  public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom,
    // 1 right, 2 top, 3 left.
    using FillOrigin = int;

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;
    float pixelsPerUnitMultiplier = 1;
    // A vertical two-colour gradient multiplied into `color` (simple and sliced images).
    bool gradient = false;
    Color gradientTop{1, 1, 1, 1};
    Color gradientBottom{1, 1, 1, 1};
    BlendMode blend = BlendMode::Normal;  // Additive for glows

    // Resizes the rect to the sprite's pixel size.
    void SetNativeSize();

    void Populate(GraphicDrawContext& context) override;

  private:
    void PopulateSimple(GraphicDrawContext& c, Rect r, Color color);
    void AddShaded(GraphicDrawContext& c, const Rect& whole, const Rect& part, Vec2 uv0, Vec2 uv1,
                   Color tint, unsigned texture);
    void PopulateSliced(GraphicDrawContext& c, Rect r, Color color);
    void PopulateFilled(GraphicDrawContext& c, Rect r, Color color);
    void PopulateRadial(GraphicDrawContext& c, Rect r, Color color);
    Vec2 UvAt(Rect r, Vec2 local) const;
};

}  // namespace engine
