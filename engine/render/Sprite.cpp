/*
 * Builds sprites over shared textures and turns sprite pixels into texture coordinates. A null
 * texture yields a null sprite, and the short Create reads the texture's size before moving it on
 * to the full one.
 */
#include "render/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, std::string name) {
    if (!texture) return nullptr;
    const PixelRect whole{0, 0, static_cast<float>(texture->width()),
                          static_cast<float>(texture->height())};
    return Create(std::move(texture), whole, {0.5f, 0.5f}, kDefaultPixelsPerUnit, std::move(name));
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, PixelRect rect, Vec2 pivot,
                                       float pixelsPerUnit, std::string name) {
    if (!texture) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    sprite->SetPixelsPerUnit(pixelsPerUnit);
    sprite->name_ = std::move(name);
    return sprite;
}

Vec2 Sprite::UvOf(float px, float py) const {
    if (!texture_) return {};
    const float w = static_cast<float>(texture_->width());
    const float h = static_cast<float>(texture_->height());
    // The rect counts up from the bottom while v runs down: in a texture 100 high, rect y 20 and
    // py 30 give v 0.5.
    return {(rect_.x + px) / w, 1.0f - (rect_.y + py) / h};
}

}  // namespace engine
