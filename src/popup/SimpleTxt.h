#pragma once

#include <string>

#include "core/Component.h"

namespace qx {

// A short floating text: it rises a little, then rises further while it fades
// out, and removes itself. Its text is the child "Text"; its background is the
// object's own image, when it has one.
class SimpleTxt : public engine::Component {
  public:
    static constexpr float kRise = 60;
    static constexpr float kRiseSeconds = 1.0f;
    static constexpr float kFadeRise = 30;
    static constexpr float kFadeSeconds = 0.5f;

    void Set(const std::string& text, float y);
};

}  // namespace qx
