#pragma once

namespace engine {

class DrawList;

// Draws a frame's draw list somewhere: a window, an image, the browser's
// canvas, or nowhere.
class RenderBackend {
  public:
    virtual ~RenderBackend() = default;
    virtual void Render(const DrawList& list) = 0;
};

}  // namespace engine
