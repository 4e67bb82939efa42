#pragma once

#include "core/Component.h"
#include "core/Object.h"

namespace qx {

class LobbyBase;

// Switches on the lobby of the build's game type and the other one off.
class LobbyManager : public engine::Component {
  public:
    engine::Ref<LobbyBase> qx;
    engine::Ref<LobbyBase> vj;

  protected:
    void Start() override;
};

// The lobby logo bobbing up and down.
class LogoAnimation : public engine::Component {
  public:
    static constexpr float kRise = 25;
    static constexpr float kSeconds = 2;

  protected:
    void Start() override;
};

}  // namespace qx
