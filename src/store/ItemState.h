#pragma once

namespace qx {

// What a store cell shows for an item.
enum class ItemState { Unowned = 0, Owned = 1, Equip = 2 };

// From the inventory: not in it, in it, in it and equipped.
ItemState ItemStateOf(int itemId);

// The catalogue item whose picture a coupon of this discount (won) shows.
int CouponPictureItem(int discount);

}  // namespace qx
