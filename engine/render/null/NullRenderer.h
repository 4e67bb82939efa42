#pragma once

#include <cstddef>

#include "render/DrawList.h"
#include "render/RenderBackend.h"

namespace engine {

// Draws nothing; remembers what it was given, for tests that need no pixels.
class NullRenderer final : public RenderBackend {
  public:
    void Render(const DrawList& list) override;

    long long framesRendered() const { return frames_; }
    size_t quadCount() const { return last_.quads.size(); }
    size_t textCount() const { return last_.texts.size(); }
    const DrawList& last() const { return last_; }

  private:
    DrawList last_;
    long long frames_ = 0;
};

}  // namespace engine
