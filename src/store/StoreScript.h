#pragma once

#include <map>
#include <memory>

#include "core/Object.h"
#include "data/ItemInfo.h"
#include "popup/PopupHost.h"
#include "routine/Routine.h"

namespace engine {
class Button;
class GameObject;
class Toggle;
}  // namespace engine

namespace qx {

class Popup_Buy_Item;
class StoreTab;

// The store screen "05_StoreScene": one category toggle and tab per item type
// (block skins first, backgrounds, profile pictures, and coupons when the
// player holds any), the purchase popup, the back button to the lobby.
class StoreScript : public StorePopupHost {
  public:
    static inline StoreScript* storeScript = nullptr;
    static constexpr const char* kToggleTemplate = "05_Store/StoreToggle";
    static constexpr const char* kTabTemplate = "05_Store/StoreTab";
    static constexpr const char* kNotEnoughCoins = "코인이 부족합니다!";

    int currCategory = 0;
    std::map<int, engine::Ref<engine::Toggle>> toggles;
    std::map<int, engine::Ref<StoreTab>> tabs;
    engine::Ref<engine::GameObject> t_storeTab;
    engine::Ref<engine::GameObject> t_categroy_parent;
    std::shared_ptr<ItemInfo> currItemInfo;
    engine::Ref<engine::Button> btn_back;
    engine::Ref<Popup_Buy_Item> popup_buy_item;
    engine::Ref<engine::GameObject> touchGuard;

    // The tab label of an item type.
    static std::string CategoryLabel(int type);

    void InitUI();
    void InitStoreObjects();
    void InitToggle(engine::Toggle& toggle, int type);
    void OnToggle_category(int type);
    void SetActiveItemList();
    void OnTry_buyItem(const ItemInfo& item);

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    engine::Routine Open();
    void AddCategory(int type);
};

}  // namespace qx
