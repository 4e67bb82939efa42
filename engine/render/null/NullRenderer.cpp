#include "render/null/NullRenderer.h"

namespace engine {

void NullRenderer::Render(const DrawList& list) {
    // Assignment keeps the vectors' capacity: no allocation once warmed up.
    last_.clearColor = list.clearColor;
    last_.commands = list.commands;
    last_.quads = list.quads;
    last_.texts = list.texts;
    last_.clips = list.clips;
    last_.textBytes = list.textBytes;
    ++frames_;
}

}  // namespace engine
