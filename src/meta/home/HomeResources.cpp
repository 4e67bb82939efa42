/*
 * Collects the thumbnail sprites into a map on Awake and publishes the component through a static
 * pointer until it is destroyed.
 */
#include "meta/home/HomeResources.h"

#include "layout/Resources.h"
#include "render/Sprite.h"

namespace qx {

void HomeResources::Awake() {
    homeResources = this;
    // Names that share their first 9 characters share one entry, and the sprite loaded later
    // replaces the earlier one.
    for (const auto& sprite : engine::Resources::LoadAllSprites(THUMBNAIL_FOLDER))
        if (sprite) dic_workThumbnail[sprite->name().substr(0, 9)] = sprite;
}

void HomeResources::OnDestroy() {
    if (homeResources == this) homeResources = nullptr;
}

}  // namespace qx
