#pragma once

#include <string>

#include "core/Component.h"
#include "data/RewardInfo.h"

namespace qx {

// A reward tile: the item's picture "02_Home/RankReward_<id>", "x<count>"
// and the item's name.
class RankRewardObject : public engine::Component {
  public:
    int itemId = 0;
    int amount = 0;
    std::string itemName;
    std::string explanation;

    void Init(const RankReward& reward);
    void SetImage();
};

}  // namespace qx
