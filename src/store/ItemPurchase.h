#pragma once

#include <memory>

#include "data/ItemInfo.h"
#include "routine/Routine.h"

namespace qx {

// How a purchase ended.
enum class PurchaseResult { Pending, Bought, NotEnoughCoins, GrantFailed };

// Buys a store item for coins. The server grants the item first; only once it
// confirmed (the inventory came back with the item in it) are the coins taken
// and the record with the new balance uploaded. A grant that fails leaves the
// coins untouched, so no failure can cost the player coins for nothing.
engine::Routine BuyItemForCoins(ItemInfo item, std::shared_ptr<PurchaseResult> result);

}  // namespace qx
