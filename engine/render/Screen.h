#pragma once

#include "core/Runtime.h"

namespace engine {

// Size of the drawing surface in pixels. The window and the snapshot backends
// set it; headless tests choose any phone shape.
class Screen final : public RuntimeExtension {
  public:
    explicit Screen(Runtime&) {}

    static int width() { return Get().width_; }
    static int height() { return Get().height_; }
    static void SetSize(int width, int height);
    static Screen& Get() { return Runtime::Current().Extension<Screen>(); }

  private:
    int width_ = 1080;
    int height_ = 1920;
};

inline void Screen::SetSize(int width, int height) {
    Screen& s = Get();
    s.width_ = width > 0 ? width : 1;
    s.height_ = height > 0 ? height : 1;
}

}  // namespace engine
