#pragma once

#include <memory>
#include <vector>

#include "core/Component.h"

namespace engine {
class Sprite;
}

namespace qx {

// The board's frame: shows the board sprite of the equipped skin.
class BoardSkin : public engine::Component {
  protected:
    void Start() override;
};

// The effect sprites ("03_MiniGame/Effect"), loaded once per run by the first
// instance; a later instance removes itself.
class GameResources : public engine::Component {
  public:
    static constexpr const char* kEffectFolder = "03_MiniGame/Effect";
    static GameResources* instance;
    static void ResetForTest() { instance = nullptr; }

    std::vector<std::shared_ptr<engine::Sprite>> imgs_scoreEffect;

  protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace qx
