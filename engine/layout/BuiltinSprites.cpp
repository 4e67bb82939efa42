/*
 * Draws simple white sprites in code, with the shape held in the alpha channel. MakeBuiltinSprite
 * picks a shape by name and gives Paint a function that returns the opacity at a point in pixels.
 * Boxes, the circle and the check mark are distances to an outline, which Coverage turns into a
 * soft edge, while the star counts samples inside its outline.
 */
#include "layout/BuiltinSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace engine {
namespace {

// Coverage from a signed distance (negative inside), one pixel of smoothing.
float Coverage(float distance) {
    // A point on the outline gets 0.5, one half a pixel inside gets 1 and one half a pixel outside
    // gets 0.
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

std::shared_ptr<Sprite> Paint(int w, int h, std::string name,
                              const std::function<float(float, float)>& alpha,
                              SliceBorder border = {}) {
    std::vector<std::uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The half pixel samples the centre of the pixel instead of its corner, which keeps
            // symmetric shapes symmetric.
            const float a = std::clamp(alpha(x + 0.5f, y + 0.5f), 0.0f, 1.0f);
            std::uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<std::uint8_t>(std::lround(a * 255));
        }
    auto sprite = Sprite::Create(Texture::FromPixels(w, h, std::move(px), name), name);
    sprite->SetBorder(border);
    return sprite;
}

// Folds the point into one quarter and measures from a box shrunk by r, then takes r off. For a 96
// by 96 box with r 28, point (48, 0) gives qx -20 and qy 28, so 28 - 28 = 0, on the edge. The
// centre gives -20 - 28 = -48.
float RoundedBoxDistance(float x, float y, float w, float h, float r) {
    const float qx = std::abs(x - w / 2) - (w / 2 - r);
    const float qy = std::abs(y - h / 2) - (h / 2 - r);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
    const float vx = bx - ax, vy = by - ay;
    // The clamp keeps the nearest point on the segment, which rounds the ends of a stroke. The two
    // ends must differ, or this divides by zero.
    const float t = std::clamp(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
    const float dx = px - (ax + vx * t), dy = py - (ay + vy * t);
    return std::sqrt(dx * dx + dy * dy);
}

bool InsideStar(float x, float y, float cx, float cy, float outer, float inner) {
    // Even-odd test against the ten-point outline.
    constexpr float kPi = std::numbers::pi_v<float>;
    float vx[10], vy[10];
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? outer : inner;
        // Points are 36 degrees apart, alternating between outer and inner radius, and start at
        // the smallest y.
        const float a = -kPi / 2 + i * kPi / 5;
        vx[i] = cx + r * std::cos(a);
        vy[i] = cy + r * std::sin(a);
    }
    bool inside = false;
    // Each edge crossed to the right of the point flips the result. The first test also rules out
    // level edges, so the division never has a zero divisor. Starting j at 9 closes the outline.
    for (int i = 0, j = 9; i < 10; j = i++)
        if ((vy[i] > y) != (vy[j] > y) &&
            x < (vx[j] - vx[i]) * (y - vy[i]) / (vy[j] - vy[i]) + vx[i])
            inside = !inside;
    return inside;
}

}  // namespace

std::shared_ptr<Sprite> MakeBuiltinSprite(std::string_view path) {
    // Only the part after the last slash counts. Without a slash, rfind gives npos, and adding 1
    // wraps to 0, which keeps the whole name.
    const std::string name(path.substr(path.rfind('/') + 1));
    if (name == "White") return Paint(4, 4, name, [](float, float) { return 1.0f; });
    if (name == "UISprite")
        return Paint(
            96, 96, name,
            [](float x, float y) { return Coverage(RoundedBoxDistance(x, y, 96, 96, 28)); },
            {32, 32, 32, 32});
    // The borders of 63 leave a middle of 128 - 126 = 2 pixels to stretch.
    if (name == "Pill")
        return Paint(
            128, 128, name,
            [](float x, float y) { return Coverage(RoundedBoxDistance(x, y, 128, 128, 63.5f)); },
            {63, 63, 63, 63});
    if (name == "Shadow")
        return Paint(128, 128, name,
                     [](float x, float y) {
                         const float d = RoundedBoxDistance(x, y, 128, 128, 44);
                         // Opacity rises from 0 at the edge to 0.55 at 24 pixels inside; 12 pixels
                         // inside it is 0.275.
                         return 0.55f * std::clamp(-d / 24.0f, 0.0f, 1.0f);
                     },
                     {56, 56, 56, 56});
    if (name == "Knob")
        return Paint(96, 96, name,
                     [](float x, float y) { return Coverage(std::hypot(x - 48, y - 48) - 46); });
    if (name == "Checkmark")
        return Paint(96, 96, name, [](float x, float y) {
            // The two strokes share the point (40, 72), and taking the smaller distance joins
            // them. Subtracting 9 below makes each stroke 18 pixels wide.
            const float d = std::min(SegmentDistance(x, y, 18, 50, 40, 72),
                                     SegmentDistance(x, y, 40, 72, 80, 26));
            return Coverage(d - 9);
        });
    if (name == "Star")
        return Paint(128, 128, name, [](float x, float y) {
            // Four sub-samples for a smooth rim.
            float a = 0;
            // The offsets are a quarter pixel to either side in x and y, so a pixel with three
            // samples inside gets 0.75.
            for (int i = 0; i < 4; ++i)
                a += InsideStar(x - 0.25f + 0.5f * (i % 2), y - 0.25f + 0.5f * (i / 2), 64, 68, 62,
                                26)
                         ? 0.25f
                         : 0;
            return a;
        });
    return nullptr;
}

}  // namespace engine
