#pragma once

#include <string>

#include "core/Object.h"
#include "data/MissionInfo.h"
#include "popup/CarriedDialog.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace qx {

// "Mission done": the page's title and description, the reward's picture and
// count. Filling it grants the reward; whoever fills it has made sure the
// mission may pay.
class Popup_MissionComplete : public CarriedDialog {
  public:
    void InitPopup() override;
    void SetPopup(const MissionData& mission, const std::string& type, const std::string& title,
                  const std::string& description);
    void SetPopup_exact(const std::string& title, const std::string& description, int rewardId,
                        int rewardCount);

  private:
    void Show(const std::string& title, const std::string& description, int rewardId,
              int rewardCount);

    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Text> description_;
    engine::Ref<engine::Text> count_;
    engine::Ref<engine::Image> reward_;
    bool wired_ = false;
};

}  // namespace qx
