#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Component.h"
#include "core/Object.h"

namespace engine {

class GameObject;
class ScrollRect;

// Where the cells of a recycling list come from and where they go back to.
class IListCellSource {
  public:
    virtual ~IListCellSource() = default;
    virtual GameObject* GetObject(int index) = 0;
    virtual void ReturnObject(GameObject& cell) = 0;
};

// Fills a cell with the data of one row.
class IListDataSource {
  public:
    virtual ~IListDataSource() = default;
    virtual void ProvideData(GameObject& cell, int index) = 0;
};

// A vertical list of `totalCount` rows of equal height inside a ScrollRect on the
// same object, that keeps only the rows in view (plus one on each side) as
// objects: rows scrolled out are returned to the cell source and the ones
// scrolled in are fetched and filled. The content's height follows the count.
//
// Without a cell source it instantiates `cellTemplate` (a template resource
// path) or `cellLayout` (the same, inline) and pools returned cells itself.
class RecyclingList final : public Component, public IListCellSource {
  public:
    int totalCount = 0;
    float cellHeight = 100;  // 0: the height of the first cell made
    float spacing = 0;
    float paddingTop = 0;
    float paddingBottom = 0;
    std::string cellTemplate;
    // A cell layout given inline (used when cellTemplate is empty).
    nlohmann::json cellLayout;

    void SetCellSource(Component* source);  // must implement IListCellSource
    void SetDataSource(Component* source);  // must implement IListDataSource
    // Data source as a function, for code without a component at hand.
    void SetDataFunction(std::function<void(GameObject&, int)> provide);

    // Returns every cell and lays the list out again from the current position.
    void RefillCells();
    // Fills the cells in view again (the data changed, the count did not).
    void RefreshCells();

    int firstVisibleIndex() const { return first_; }
    size_t activeCellCount() const { return cells_.size(); }
    GameObject* CellAt(int index) const;

    // IListCellSource, the built-in pool.
    GameObject* GetObject(int index) override;
    void ReturnObject(GameObject& cell) override;

  protected:
    void LateUpdate() override;

  private:
    struct Cell {
        int index;
        Ref<GameObject> object;
    };
    IListCellSource& CellSource();
    void Provide(GameObject& cell, int index);
    void UpdateCells(bool forceFill);
    void PlaceCell(GameObject& cell, int index);
    void ReturnCell(Cell& cell);

    Ref<Component> cellSource_;
    Ref<Component> dataSource_;
    std::function<void(GameObject&, int)> provide_;
    std::vector<Cell> cells_;
    std::vector<Ref<GameObject>> pool_;
    int first_ = 0;
    int laidOutCount_ = -1;
};

}  // namespace engine
