#pragma once

#include <string>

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
// Kept in a file of the data folder once KeepIn names one (the web build does,
// to show that saved files survive a reload).
class ShowcaseTapCounter final : public engine::Component {
  public:
    int count = 0;

    // Reads the count saved in `file` (if any) and saves it there after each click.
    void KeepIn(std::string file);

  protected:
    void Awake() override;

  private:
    void ShowCount();
    std::string file_;
};

// Makes the showcase's components known to the scene loader by class name.
void RegisterShowcaseComponents();

}  // namespace qx
