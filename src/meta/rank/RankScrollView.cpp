/*
 * Feeds the ranking's recycling list. SetScrollRect must come first, since Refill does nothing
 * until the list is found; after that the list takes cells from the pool, has them filled from
 * RankInfo::rankInfo and hands them back for reuse.
 */
#include "meta/rank/RankScrollView.h"

#include <algorithm>

#include "core/GameObject.h"
#include "data/RankInfo.h"
#include "layout/SceneLoader.h"
#include "meta/rank/RankCard.h"

namespace qx {
namespace {

// 250 entries give 100 cells, and no ranking gives 0.
int EntryCount() {
    const auto& ranking = RankInfo::rankInfo;
    return ranking ? std::min(static_cast<int>(ranking->rank.size()), RankScrollView::kCells) : 0;
}

}  // namespace

void RankScrollView::SetScrollRect() {
    list_ = gameObject().GetComponent<engine::RecyclingList>();
    content_ = gameObject().Find("Viewport/Content");
    if (!list_) return;
    list_->SetCellSource(this);
    list_->SetDataSource(this);
    Refill();
}

void RankScrollView::Refill() {
    if (!list_) return;
    list_->totalCount = EntryCount();
    list_->RefillCells();
}

// The index is ignored because any cell will do: ProvideData writes the entry into it.
engine::GameObject* RankScrollView::GetObject(int) {
    while (!pool_.empty()) {
        engine::Ref<engine::GameObject> cell = pool_.back();
        pool_.pop_back();
        // A pooled cell may have been destroyed since it was returned; such references are dropped
        // and the next one is tried.
        if (!cell) continue;
        cell->SetActive(true);
        return cell.get();
    }
    return engine::SceneLoader::Instantiate(kCardTemplate, content_ ? content_.get() : &gameObject());
}

void RankScrollView::ReturnObject(engine::GameObject& cell) {
    cell.SetActive(false);
    cell.SetParent(content_ ? content_.get() : &gameObject());
    pool_.push_back(&cell);
}

void RankScrollView::ProvideData(engine::GameObject& cell, int idx) {
    const auto& ranking = RankInfo::rankInfo;
    auto* card = cell.GetComponent<RankCard>();
    // totalCount dates from the last Refill, so idx is checked against the ranking as it is now.
    if (!card || !ranking || idx < 0 || idx >= static_cast<int>(ranking->rank.size())) return;
    card->InitRankCard(ranking->rank[static_cast<size_t>(idx)]);
    card->ShowContent(true);
}

}  // namespace qx
