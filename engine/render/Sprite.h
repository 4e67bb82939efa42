#pragma once

#include <memory>
#include <string>

#include "core/Math.h"
#include "render/Texture.h"

namespace engine {

// A named rectangle of a texture with a pivot, a pixels-per-unit scale for world
// drawing and an optional nine-slice border. Sprites are shared: many images and
// renderers may show the same one.
class Sprite {
  public:
    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    // The whole texture, pivot at the centre.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, std::string name = {});
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, PixelRect rect,
                                          Vec2 pivot, float pixelsPerUnit, std::string name = {});

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    TextureId textureId() const { return texture_ ? texture_->id() : 0; }
    PixelRect rect() const { return rect_; }
    Vec2 pivot() const { return pivot_; }  // 0..1 of the rect
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    SliceBorder border() const { return border_; }
    void SetBorder(SliceBorder border) { border_ = border; }
    void SetPixelsPerUnit(float ppu) { pixelsPerUnit_ = ppu > 0 ? ppu : kDefaultPixelsPerUnit; }
    void SetPivot(Vec2 pivot) { pivot_ = pivot; }

    // Size in world units (pixels / pixelsPerUnit).
    Vec2 worldSize() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }

    // Texture coordinates (0..1, v down) of a point given in sprite pixels (y up).
    Vec2 UvOf(float px, float py) const;

  private:
    std::shared_ptr<Texture> texture_;
    PixelRect rect_;
    Vec2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = kDefaultPixelsPerUnit;
    SliceBorder border_;
    std::string name_;
};

}  // namespace engine
