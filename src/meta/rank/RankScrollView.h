#pragma once

#include <vector>

#include "core/Component.h"
#include "core/Object.h"
#include "ui/RecyclingList.h"

namespace engine {
class GameObject;
}

namespace qx {

// The cells and data of the ranking's recycling list: cells come from a pool
// (made from "02_Home/RankCard" when it is empty) and cell `idx` shows entry
// `idx` of the loaded ranking.
class RankScrollView : public engine::Component,
                       public engine::IListCellSource,
                       public engine::IListDataSource {
  public:
    static constexpr const char* kCardTemplate = "02_Home/RankCard";
    static constexpr int kCells = 100;

    // Attaches the list on this object to this source; the count is the
    // ranking's entries (at most 100).
    void SetScrollRect();
    // The ranking changed: the cells are filled again.
    void Refill();

    engine::GameObject* GetObject(int index) override;
    void ReturnObject(engine::GameObject& cell) override;
    void ProvideData(engine::GameObject& cell, int idx) override;

  private:
    engine::Ref<engine::RecyclingList> list_;
    engine::Ref<engine::GameObject> content_;
    std::vector<engine::Ref<engine::GameObject>> pool_;
};

}  // namespace qx
