#pragma once

#include <vector>

#include "core/Runtime.h"

namespace engine {

class SpriteRenderer;

// The enabled sprite renderers of the runtime, for the frame's draw list.
class WorldRenderList final : public RuntimeExtension {
  public:
    explicit WorldRenderList(Runtime&) {}
    static WorldRenderList& Get() { return Runtime::Current().Extension<WorldRenderList>(); }

    void Add(SpriteRenderer* r);
    void Remove(SpriteRenderer* r);
    // The shown renderers ordered by sorting order, then tree order; the
    // returned vector is reused from frame to frame.
    const std::vector<SpriteRenderer*>& Sorted();

  private:
    std::vector<SpriteRenderer*> renderers_;
    std::vector<SpriteRenderer*> sorted_;
};

}  // namespace engine
