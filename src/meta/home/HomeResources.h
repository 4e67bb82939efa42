#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/Component.h"

namespace engine {
class Sprite;
}

namespace qx {

// The work thumbnails of the home's lists, by work id ("003_2_001"): every
// sprite of "Stage/_WorkThumbnail", keyed by the first 9 letters of its name.
class HomeResources : public engine::Component {
  public:
    static constexpr const char* THUMBNAIL_FOLDER = "Stage/_WorkThumbnail";
    static inline HomeResources* homeResources = nullptr;

    std::map<std::string, std::shared_ptr<engine::Sprite>> dic_workThumbnail;

  protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace qx
