#include "frame/Engine.h"

#include "input/Input.h"
#include "layout/SceneManager.h"
#include "physics/Physics2D.h"
#include "render/Camera.h"
#include "render/RenderBackend.h"
#include "render/SpriteRenderer.h"
#include "render/WorldRenderList.h"
#include "tween/TweenManager.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/UiDraw.h"

namespace engine {

Engine::Engine(Runtime& rt) : runtime_(rt) {
    // The modules are reached through the runtime directly here: their Get()
    // would ask for this engine, which is still being made.
    rt.AddSystem(FramePhase::BeginFrame, [&rt] { rt.Extension<Physics2D>().Step(); });
    rt.AddSystem(FramePhase::BeginFrame, [&rt] { rt.Extension<Input>().BeginFrame(); });
    rt.AddSystem(FramePhase::Update, [&rt] { rt.Extension<TweenManager>().Update(); });
    rt.AddSystem(FramePhase::LateUpdate, [&rt] { rt.Extension<UiSystem>().LayoutPass(); });
    rt.AddSystem(FramePhase::EndOfFrame, [&rt] { rt.Extension<SceneManager>().EndOfFrame(); });
    rt.AddSystem(FramePhase::EndOfFrame, [this] { Render(); });
}

void Engine::Render() {
    if (!backend_) return;
    BuildDrawList(list_);
    backend_->Render(list_);
}

void Engine::BuildDrawList(DrawList& list) {
    list.Clear();
    Camera* camera = Camera::main();
    if (camera) list.clearColor = camera->backgroundColor;
    const auto& canvases = runtime_.Extension<UiSystem>().SortedCanvases();
    const auto& sprites = runtime_.Extension<WorldRenderList>().Sorted();
    // Camera canvases and sprites interleave by sorting order (a canvas first
    // on a tie: backgrounds are canvases); overlay canvases come last.
    size_t c = 0, s = 0;
    auto cameraCanvas = [&](size_t i) {
        return i < canvases.size() &&
               canvases[i]->renderMode == Canvas::RenderMode::ScreenSpaceCamera;
    };
    while (cameraCanvas(c) || s < sprites.size()) {
        const bool takeCanvas =
            cameraCanvas(c) &&
            (s >= sprites.size() || canvases[c]->sortingOrder <= sprites[s]->sortingOrder);
        if (takeCanvas) {
            DrawCanvas(*canvases[c++], list);
        } else {
            if (camera) sprites[s]->Emit(*camera, list);
            ++s;
        }
    }
    for (; c < canvases.size(); ++c) DrawCanvas(*canvases[c], list);
}

}  // namespace engine
