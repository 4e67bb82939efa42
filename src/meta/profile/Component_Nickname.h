#pragma once

#include <string>

#include "core/Component.h"

namespace qx {

// Shows a player's nickname where it sits: on an input field the field gets
// the own profile's nickname; otherwise the first text inside shows the
// record's nickname, at most ten characters. Refreshed when shown and when
// the nickname changes.
class Component_Nickname : public engine::Component {
  public:
    static constexpr size_t kShownLength = 10;
    std::string userId;  // empty: the player's own

    void SetNickname();
    // The first `kShownLength` characters.
    static std::string Shortened(const std::string& nickname);

  protected:
    void Start() override;
    void OnEnable() override;
};

}  // namespace qx
