/*
 * Fills a reward tile from one reward entry: the fields are copied first, then the texts and the
 * picture are written from them, each skipped when its child is absent.
 */
#include "meta/rank/RankRewardObject.h"

#include "core/GameObject.h"
#include "data/ItemInfo.h"
#include "layout/Resources.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace qx {

void RankRewardObject::Init(const RankReward& reward) {
    itemId = reward.itemNum;
    amount = reward.num;
    explanation = reward.explanation;
    itemName = reward.rewardName;
    // The item table's name replaces the reward's own, which stays as the fallback when the table
    // or the item is missing.
    if (ItemInfoManager::iim)
        if (auto item = ItemInfoManager::iim->GetItemInfo(itemId)) itemName = item->name();
    if (auto* count = gameObject().FindComponent<engine::Text>("Text_num")) count->SetText("x" + std::to_string(amount));
    if (auto* name = gameObject().FindComponent<engine::Text>("Text_itemName")) name->SetText(itemName);
    SetImage();
}

void RankRewardObject::SetImage() {
    auto* image = gameObject().FindComponent<engine::Image>("Image");
    if (!image) return;
    // Without a sprite for this id the tile keeps its present picture.
    if (auto sprite = engine::Resources::LoadSprite("02_Home/RankReward_" + std::to_string(itemId)))
        image->sprite = sprite;
}

}  // namespace qx
