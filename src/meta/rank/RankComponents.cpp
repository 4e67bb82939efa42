/*
 * Binds four component types to string keys in the shared registry; a key that differs from the
 * name written in a layout would leave that component unfound.
 */
#include "meta/rank/RankComponents.h"

#include "layout/ComponentRegistry.h"
#include "meta/rank/RankCard.h"
#include "meta/rank/RankRewardObject.h"
#include "meta/rank/RankScene.h"
#include "meta/rank/RankScrollView.h"

namespace qx {

void RegisterRankComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<RankScene>("RankScene");
    ComponentRegistry::Register<RankCard>("RankCard");
    ComponentRegistry::Register<RankScrollView>("RankScrollView");
    ComponentRegistry::Register<RankRewardObject>("RankRewardObject");
}

}  // namespace qx
