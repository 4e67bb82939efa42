#pragma once

#include "core/Component.h"
#include "core/GameObject.h"

namespace qx {

// A part of the heart reward animation: its end hides the icon.
class HeartADAnimation : public engine::Component {
  public:
    void DisableIcon() { gameObject().SetActive(false); }
};

}  // namespace qx
