/*
 * Creates textures from raw or encoded pixels and lets them be found again by id. Decode ends in
 * FromPixels, so both ways pass the same size check and registration. The destructor removes the
 * id, and the weak registry never keeps a texture alive.
 */
#include "render/Texture.h"

#include <unordered_map>

#include "stb_image.h"

namespace engine {
namespace {

// Textures are referenced weakly so that releasing a sprite frees its pixels.
std::unordered_map<TextureId, std::weak_ptr<Texture>>& Registry() {
    static std::unordered_map<TextureId, std::weak_ptr<Texture>> registry;
    return registry;
}

// Starts at 1 because texture 0 marks a plain quad.
TextureId gNextId = 1;

}  // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name)
    : id_(gNextId++),
      width_(width),
      height_(height),
      rgba_(std::move(rgba)),
      name_(std::move(name)) {}

Texture::~Texture() {
    Registry().erase(id_);
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<std::uint8_t> rgba,
                                             std::string name) {
    // The factors are widened before multiplying, so large sizes do not overflow int. A 2 by 3
    // texture needs exactly 24 bytes.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return nullptr;
    auto texture = std::make_shared<Texture>(width, height, std::move(rgba), std::move(name));
    Registry()[texture->id()] = texture;
    return texture;
}

std::shared_ptr<Texture> Texture::Decode(const std::uint8_t* bytes, size_t size, std::string name) {
    // stb takes the length as an int, hence the upper limit.
    if (!bytes || size == 0 || size > 0x7fffffff) return nullptr;
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb deliver RGBA whatever the file holds; channels receives the file's own
    // count.
    stbi_uc* data = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &channels, 4);
    if (!data) return nullptr;
    std::vector<std::uint8_t> rgba(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    return FromPixels(w, h, std::move(rgba), std::move(name));
}

std::shared_ptr<Texture> Texture::Find(TextureId id) {
    auto it = Registry().find(id);
    return it == Registry().end() ? nullptr : it->second.lock();
}

}  // namespace engine
