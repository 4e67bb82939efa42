#include "core/GameObject.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/LayoutGroup.h"
#include "ui/RectTransform.h"
#include "ui/UiWalk.h"

namespace engine {
namespace {

// Parents first: a group places its children before they sync, and a child's
// rect then resolves against the parent's final size.
void LayoutObject(GameObject& o) {
    if (!IsShown(o)) return;
    if (auto* rt = RectTransform::Of(o)) rt->Sync();
    ApplyLayout(o);
    for (size_t i = 0; i < o.childCount(); ++i) LayoutObject(*o.GetChild(i));
}

}  // namespace

void UiSystem::LayoutPass() {
    for (Canvas* canvas : SortedCanvases()) {
        canvas->UpdateRoot();
        LayoutObject(canvas->gameObject());
    }
}

}  // namespace engine
