#pragma once

#include <string>

#include "core/Component.h"

namespace qx {

// The developer panel of test builds: the player's level, and a field that
// jumps to another level of the current place. Hidden in production builds.
class LevelChange : public engine::Component {
  protected:
    void Start() override;

  private:
    void JumpTo(const std::string& levelText);
};

}  // namespace qx
