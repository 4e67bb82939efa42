#pragma once

#include <memory>
#include <vector>

#include "core/Component.h"

namespace engine {
class Sprite;
}

namespace qx {

// The home's small logo: the Korean logo (the third sprite) or the default
// one (the first), set once; then it hides itself.
class UI_StageClear : public engine::Component {
  public:
    std::vector<std::shared_ptr<engine::Sprite>> logos;

  protected:
    void Start() override;
};

}  // namespace qx
