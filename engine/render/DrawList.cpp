/*
 * Collects a frame's quads and texts in separate arrays, with a command list that records their
 * drawing order by index. Each added item is stamped with the clip on top of the stack, so a clip
 * affects only what is added between its push and its pop.
 */
#include "render/DrawList.h"

#include <algorithm>

namespace engine {

void DrawList::Clear() {
    commands.clear();
    quads.clear();
    texts.clear();
    clips.clear();
    clips.push_back({});
    textBytes.clear();
    clipStack_.clear();
}

void DrawList::AddQuad(const DrawQuad& quad) {
    commands.push_back({DrawCommand::Kind::Quad, static_cast<std::uint32_t>(quads.size())});
    quads.push_back(quad);
    quads.back().clip = currentClip();
}

void DrawList::AddText(DrawText text, std::string_view utf8) {
    // An offset stays valid when textBytes grows and moves; a pointer would not.
    text.textOffset = static_cast<std::uint32_t>(textBytes.size());
    text.textLength = static_cast<std::uint32_t>(utf8.size());
    text.clip = currentClip();
    textBytes.insert(textBytes.end(), utf8.begin(), utf8.end());
    commands.push_back({DrawCommand::Kind::Text, static_cast<std::uint32_t>(texts.size())});
    texts.push_back(text);
}

std::uint16_t DrawList::PushClip(ClipRect rect) {
    rect.enabled = true;
    if (const std::uint16_t outer = currentClip(); outer != 0) {
        const ClipRect& o = clips[outer];
        const float x0 = std::max(rect.x, o.x), y0 = std::max(rect.y, o.y);
        const float x1 = std::min(rect.x + rect.width, o.x + o.width);
        const float y1 = std::min(rect.y + rect.height, o.y + o.height);
        // Inside an outer clip spanning x 0 to 100, a rect at 80 of width 50 becomes 80 to 100.
        // Disjoint rects get zero size but stay enabled, so they hide everything.
        rect = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0), true};
    }
    if (clips.empty()) clips.push_back({});
    clips.push_back(rect);
    const auto index = static_cast<std::uint16_t>(clips.size() - 1);
    clipStack_.push_back(index);
    return index;
}

void DrawList::PopClip() {
    if (!clipStack_.empty()) clipStack_.pop_back();
}

}  // namespace engine
