#pragma once

namespace engine {

class Canvas;
class DrawList;

// Appends a canvas's widgets to the draw list in painter's order: depth first,
// children after their parent in sibling order, each object's graphics in
// component order. Canvas groups multiply alpha; rect masks clip.
void DrawCanvas(Canvas& canvas, DrawList& list);

}  // namespace engine
