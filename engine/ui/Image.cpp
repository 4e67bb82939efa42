/*
 * Fills an image's rectangle with sprite quads or, without a sprite, with plain colour. Populate
 * first narrows the rectangle if the aspect must be kept, then hands it to the simple, sliced or
 * filled path. Local space has y up and sprite pixels are counted from the bottom, while quads
 * take their texture corners as top-left and bottom-right, so v is passed from high to low
 * throughout.
 */
#include "ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "render/DrawList.h"

namespace engine {

void Image::SetNativeSize() {
    if (!sprite) return;
    const PixelRect r = sprite->rect();
    // At 100 pixels per unit one sprite pixel is one canvas unit; at 50, a sprite 200 pixels wide
    // becomes 400 units.
    const float unit = 100.0f / sprite->pixelsPerUnit();
    RectTransform& rt = rectTransform();
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, r.width * unit);
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, r.height * unit);
}

void Image::Populate(GraphicDrawContext& c) {
    c.blend = blend;
    Rect r = rectTransform().rect();
    const Color tint = color;
    if (preserveAspect && sprite && sprite->rect().height > 0 && r.height > 0) {
        const float aspect = sprite->rect().width / sprite->rect().height;
        // The rect is too wide, so the width shrinks and is centred: a 2:1 sprite in a 300 x 100
        // rect gets 200 x 100, moved 50 to the right.
        if (r.width / r.height > aspect) {
            const float w = r.height * aspect;
            r = {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
        } else {
            const float h = r.width / aspect;
            r = {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
        }
    }
    switch (type) {
        case Type::Simple:
            PopulateSimple(c, r, tint);
            break;
        case Type::Sliced:
            if (sprite && !sprite->border().IsZero())
                PopulateSliced(c, r, tint);
            else
                PopulateSimple(c, r, tint);
            break;
        case Type::Filled:
            PopulateFilled(c, r, tint);
            break;
    }
}

Vec2 Image::UvAt(Rect r, Vec2 local) const {
    // Avoids dividing by an empty side; without a sprite the uv does not matter.
    if (!sprite || r.width == 0 || r.height == 0) return {};
    const PixelRect px = sprite->rect();
    return sprite->UvOf((local.x - r.x) / r.width * px.width,
                        (local.y - r.y) / r.height * px.height);
}

namespace {
Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}
}  // namespace

// One quad of the image, with the gradient (if any) sampled at its top and bottom edges.
void Image::AddShaded(GraphicDrawContext& c, const Rect& whole, const Rect& part, Vec2 uv0,
                      Vec2 uv1, Color tint, unsigned texture) {
    if (!gradient || whole.height <= 0) {
        c.AddRect(part, uv0, uv1, tint, tint, texture);
        return;
    }
    // Measured against the whole image, not the part, so the gradient runs unbroken across slices.
    // In a 100-tall image, a part covering the lowest 25 units gets 0.75 at its top and 1 at its
    // bottom.
    const float top = (whole.yMax() - part.yMax()) / whole.height;
    const float bottom = (whole.yMax() - part.yMin()) / whole.height;
    c.AddRect(part, uv0, uv1, Multiply(tint, Mix(gradientTop, gradientBottom, top)),
              Multiply(tint, Mix(gradientTop, gradientBottom, bottom)), texture);
}

void Image::PopulateSimple(GraphicDrawContext& c, Rect r, Color tint) {
    if (!sprite) {
        AddShaded(c, r, r, {}, {}, tint, 0);
        return;
    }
    const PixelRect px = sprite->rect();
    AddShaded(c, r, r, sprite->UvOf(0, px.height), sprite->UvOf(px.width, 0), tint,
              sprite->textureId());
}

void Image::PopulateSliced(GraphicDrawContext& c, Rect r, Color tint) {
    const SliceBorder b = sprite->border();
    const PixelRect px = sprite->rect();
    // The floor of 0.01 keeps a zero or negative multiplier from dividing by zero or flipping the
    // borders.
    const float unit = 100.0f / sprite->pixelsPerUnit() / std::max(0.01f, pixelsPerUnitMultiplier);
    float left = b.left * unit, right = b.right * unit, bottom = b.bottom * unit,
          top = b.top * unit;
    // A rect smaller than its borders shrinks them all alike, so corners stay round.
    float k = 1;
    // Borders of 40 + 40 in a 60-wide rect give k = 0.75, so they become 30 each and the middle
    // column vanishes. The smaller k of the two directions applies to both.
    if (left + right > r.width && left + right > 0) k = std::min(k, r.width / (left + right));
    if (bottom + top > r.height && bottom + top > 0) k = std::min(k, r.height / (bottom + top));
    left *= k, right *= k, bottom *= k, top *= k;
    // Positions use the scaled borders while us and vs use the sprite's own pixels, so shrunken
    // corners still show their full artwork.
    const float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
    const float us[4] = {0, b.left, px.width - b.right, px.width};
    const float vs[4] = {0, b.bottom, px.height - b.top, px.height};
    for (int iy = 0; iy < 3; ++iy)
        for (int ix = 0; ix < 3; ++ix) {
            const Rect cell{xs[ix], ys[iy], xs[ix + 1] - xs[ix], ys[iy + 1] - ys[iy]};
            // Columns or rows without a border, or squeezed out by the shrinking, have no size.
            if (cell.width <= 0 || cell.height <= 0) continue;
            AddShaded(c, r, cell, sprite->UvOf(us[ix], vs[iy + 1]),
                      sprite->UvOf(us[ix + 1], vs[iy]), tint, sprite->textureId());
        }
}

void Image::PopulateFilled(GraphicDrawContext& c, Rect r, Color tint) {
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    if (fillMethod == FillMethod::Radial360) {
        PopulateRadial(c, r, tint);
        return;
    }
    Rect part = r;
    if (fillMethod == FillMethod::Horizontal) {
        part.width = r.width * amount;
        // Origin 1 fills from the right, other values from the left: a quarter of a 200-wide rect
        // is 50 wide and starts 150 in.
        if (fillOrigin == 1) part.x = r.xMax() - part.width;
    } else {
        part.height = r.height * amount;
        if (fillOrigin == 1) part.y = r.yMax() - part.height;
    }
    const unsigned texture = sprite ? sprite->textureId() : 0;
    // The uv is taken relative to the full rect, so filling uncovers the picture instead of
    // squashing it.
    c.AddRect(part, UvAt(r, {part.xMin(), part.yMax()}), UvAt(r, {part.xMax(), part.yMin()}), tint,
              tint, texture);
}

void Image::PopulateRadial(GraphicDrawContext& c, Rect r, Color tint) {
    // A fan from the centre, cut at fillAmount of a full turn; small steps keep
    // the rim close to the rectangle's edges.
    const Vec2 centre = r.center();
    // Origins 0, 1, 2 and 3 start at the bottom, right, top and left. With y up, a falling angle
    // turns clockwise.
    const float startAngle =
        std::numbers::pi_v<float> * (-0.5f + 0.5f * static_cast<float>(fillOrigin));
    const float direction = fillClockwise ? -1.0f : 1.0f;
    const float total = 2 * std::numbers::pi_v<float> * std::clamp(fillAmount, 0.0f, 1.0f);
    auto rim = [&](float angle) {
        const float dx = std::cos(angle), dy = std::sin(angle);
        // The distances along the ray to the vertical and horizontal sides; the nearer one is the
        // rim. The huge value stands in for sides that a nearly parallel ray does not reach.
        const float sx = std::abs(dx) < 1e-6f ? 1e9f : (r.width * 0.5f) / std::abs(dx);
        const float sy = std::abs(dy) < 1e-6f ? 1e9f : (r.height * 0.5f) / std::abs(dy);
        const float s = std::min(sx, sy);
        return Vec2{centre.x + dx * s, centre.y + dy * s};
    };
    // Steps of at most 11.25 degrees: a quarter turn takes 8 triangles, a full one 32.
    const int steps =
        std::max(1, static_cast<int>(std::ceil(total / (std::numbers::pi_v<float> / 16))));
    const unsigned texture = sprite ? sprite->textureId() : 0;
    Vec2 previous = rim(startAngle);
    for (int i = 1; i <= steps; ++i) {
        const float angle = startAngle + direction * total * static_cast<float>(i) / steps;
        const Vec2 next = rim(angle);
        c.AddTriangle(centre, previous, next, UvAt(r, centre), UvAt(r, previous), UvAt(r, next),
                      tint, texture);
        // Neighbouring triangles share this exact point, so no gap opens between them.
        previous = next;
    }
}

}  // namespace engine
