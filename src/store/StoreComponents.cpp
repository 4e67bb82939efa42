/*
 * Binds each store class to its name string. This has to run before a store layout is built,
 * because StoreScript and StoreTab fetch these components from the templates they instantiate.
 */
#include "store/StoreComponents.h"

#include "layout/ComponentRegistry.h"
#include "store/ItemContent.h"
#include "store/Item_UserCoupon.h"
#include "store/Popup_Buy_Item.h"
#include "store/StoreScript.h"
#include "store/StoreTab.h"

namespace qx {

void RegisterStoreComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<StoreScript>("StoreScript");
    ComponentRegistry::Register<StoreTab>("StoreTab");
    ComponentRegistry::Register<ItemContent>("ItemContent");
    ComponentRegistry::Register<Item_UserCoupon>("Item_UserCoupon");
    ComponentRegistry::Register<Popup_Buy_Item>("Popup_Buy_Item");
}

}  // namespace qx
