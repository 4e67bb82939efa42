#include "render/WorldRenderList.h"

#include <algorithm>

#include "core/GameObject.h"
#include "render/SpriteRenderer.h"

namespace engine {

void WorldRenderList::Add(SpriteRenderer* r) {
    if (std::find(renderers_.begin(), renderers_.end(), r) == renderers_.end())
        renderers_.push_back(r);
}

void WorldRenderList::Remove(SpriteRenderer* r) {
    renderers_.erase(std::remove(renderers_.begin(), renderers_.end(), r), renderers_.end());
}

const std::vector<SpriteRenderer*>& WorldRenderList::Sorted() {
    sorted_.clear();
    for (SpriteRenderer* r : renderers_)
        if (!r->gameObject().isDestroyPending()) sorted_.push_back(r);
    // Stable insertion sort by order (enable order stands in for tree order):
    // no allocation, and most frames the list is already sorted.
    for (size_t i = 1; i < sorted_.size(); ++i) {
        SpriteRenderer* r = sorted_[i];
        size_t j = i;
        while (j > 0 && sorted_[j - 1]->sortingOrder > r->sortingOrder) {
            sorted_[j] = sorted_[j - 1];
            --j;
        }
        sorted_[j] = r;
    }
    return sorted_;
}

}  // namespace engine
