#pragma once

#include <memory>

#include "core/Component.h"

namespace engine {
class Sprite;
}

namespace qx {

// The back button of several screens: the store's sprite, at the top-left.
class Btn_Back : public engine::Component {
  public:
    static constexpr const char* SPRITE = "Home/Btn_back";
    std::shared_ptr<engine::Sprite> sprite_storeVer;

  protected:
    void Awake() override;
};

// The partner brand's home page, for Korean players only.
class Button_Mall_Home : public engine::Component {
  protected:
    void Awake() override;
};

}  // namespace qx
