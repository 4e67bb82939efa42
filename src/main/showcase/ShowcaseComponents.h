#pragma once

#include "core/Component.h"
#include "ui/RecyclingList.h"

namespace engine {
class Text;
}

namespace qx {

// Rows of the showcase's long list: a rank, a name and a score per row.
class ShowcaseListSource final : public engine::Component, public engine::IListDataSource {
  public:
    void ProvideData(engine::GameObject& cell, int index) override;
};

// Counts the clicks of the button it sits on into its "Text_count" child.
class ShowcaseTapCounter final : public engine::Component {
  public:
    int count = 0;

  protected:
    void Awake() override;
};

// Makes the showcase's components known to the scene loader by class name.
void RegisterShowcaseComponents();

}  // namespace qx
