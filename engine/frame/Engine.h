#pragma once

#include "core/Runtime.h"
#include "render/DrawList.h"

namespace engine {

class RenderBackend;

// Wires the engine modules into the runtime's frame, in a fixed order:
//   BeginFrame  trigger areas, then input (UI events, world pointer handlers)
//   Update      tweens
//   LateUpdate  UI layout
//   EndOfFrame  scene swaps, then the draw list for the backend (if any)
// Any module's Get() creates it, so a test that only makes a Runtime gets the
// whole engine.
class Engine final : public RuntimeExtension {
  public:
    explicit Engine(Runtime& runtime);
    static Engine& Ensure() { return Runtime::Current().Extension<Engine>(); }

    // Where frames are drawn; null: nowhere (the draw list is not even built).
    void SetBackend(RenderBackend* backend) { backend_ = backend; }
    RenderBackend* backend() const { return backend_; }

    // Fills `list` with the current scene: camera canvases and sprites by
    // sorting order, then overlay canvases.
    void BuildDrawList(DrawList& list);
    const DrawList& lastDrawList() const { return list_; }

  private:
    void Render();

    Runtime& runtime_;
    RenderBackend* backend_ = nullptr;
    DrawList list_;
};

}  // namespace engine
