#pragma once

#include "core/Component.h"
#include "core/Math.h"
#include "ui/Text.h"

namespace engine {

class GameObject;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Overrides what a layout group reads of a child; -1 leaves a value unset.
class LayoutElement final : public Component {
  public:
    bool ignoreLayout = false;
    float preferredWidth = -1;
    float preferredHeight = -1;
};

// Arranges the active children of its object in a row (horizontal) or a column
// (vertical): padding, spacing, alignment of the whole run, and optionally the
// children's size (their preferred size, stretched to fill with force-expand).
class LinearLayoutGroup : public Component {
  public:
    Padding padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void Arrange();
    // Size the group would like: padding plus children plus spacing.
    Vec2 PreferredSize() const;

  protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

  private:
    bool vertical_;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
  public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
  public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

// Cells of one size in rows (left to right, top to bottom).
class GridLayoutGroup final : public Component {
  public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Padding padding;
    Vec2 cellSize{100, 100};
    Vec2 spacing{};
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void Arrange();
    Vec2 PreferredSize() const;

  private:
    int Columns(float width, int count) const;
};

// Resizes its rect to the preferred size of its content (a layout group on the
// same object, or a Text) along the chosen axes.
class ContentSizeFitter final : public Component {
  public:
    bool fitHorizontal = false;
    bool fitVertical = true;
    void Fit();
};

// Preferred size of a child as layout groups see it.
Vec2 PreferredSizeOf(GameObject& child);
// Runs the fitters and groups of `object`, before its children are placed.
void ApplyLayout(GameObject& object);

}  // namespace engine
