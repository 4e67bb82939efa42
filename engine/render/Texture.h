#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Math.h"

namespace engine {

using TextureId = std::uint32_t;

// Decoded RGBA8 pixels (rows top to bottom) with an id that backends use to find
// their own copy on the device. The pixels stay in memory so that any backend
// (window, snapshot, web canvas) can upload them lazily.
class Texture {
  public:
    Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Decodes PNG / JPEG / BMP bytes; null when they cannot be read.
    static std::shared_ptr<Texture> Decode(const std::uint8_t* bytes, size_t size,
                                           std::string name);
    static std::shared_ptr<Texture> FromPixels(int width, int height,
                                               std::vector<std::uint8_t> rgba, std::string name);
    // The live texture with that id, or null (backends call it on a cache miss).
    static std::shared_ptr<Texture> Find(TextureId id);

    TextureId id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    const std::vector<std::uint8_t>& pixels() const { return rgba_; }

  private:
    TextureId id_;
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
    std::string name_;
};

// A rectangle of pixels: left, bottom, width, height (y up, as sprite rects are written).
struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;
};

// Border widths for nine-slice drawing: left, bottom, right, top, in pixels.
struct SliceBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

}  // namespace engine
