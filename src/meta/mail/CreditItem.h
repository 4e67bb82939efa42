#pragma once

namespace qx {

// Credits `itemNum` of the item to the player as the catalogue knows it (a
// copy of an owned picture or skin becomes coins, announced by onItemDuplication).
void CreditItem(int itemId, int itemNum);

}  // namespace qx
