#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/OrderedTable.h"
#include "data/Picture.h"

namespace qx {

// Wire: one item of the catalogue's "resultData".
struct ItemInfo_temp {
    int qxItemNo = 0;
    int qxItemType = 0;
    std::string qxItemName;
    int qxItemAmount = 0;
    int qxUploadNo = 0;
    int qxDownloadNo = 0;
    std::string qxItemExp;
};

// One good of the catalogue.
struct ItemInfo {
    int itemId = 0;
    int type = 0;  // GameConstant::ITEM_TYPE_*
    std::string _name;
    int cost = 0;  // coins, or won for coin packs; -1 when not sold
    int uploadNum = 0;
    int downloadNo = 0;
    PictureRef sprite;
    std::string explanation;

    ItemInfo() = default;
    // Takes its built-in picture, when there is one.
    explicit ItemInfo(const ItemInfo_temp& temp);

    // The Korean name, or the English one on other display languages.
    std::string name() const;
    bool IsReady() const { return sprite != nullptr || type == 1; }
    bool IsPaidType() const;
    PictureRef GetSprite() const;
    void SetSprite(PictureRef picture) { sprite = std::move(picture); }

    // The resource path of the item's built-in picture.
    static std::string BuiltInPicturePath(int itemId, int type);
    static std::string EnglishName(int itemId);
};

class ItemInfoManager {
  public:
    // A catalogue of exactly this many items is not complete yet.
    static constexpr int NUM_DEFAULT_ITEM = 3;

    OrderedTable<int, std::shared_ptr<ItemInfo>> items;

    // From a catalogue answer (also GameConstant::DEFAULT_ITEMINFO_JSON); an id
    // seen twice is logged and skipped. Nothing when the text cannot be read.
    static std::optional<ItemInfoManager> FromJsonText(const std::string& text);

    bool IsIncomplete() const { return items.size() == NUM_DEFAULT_ITEM; }
    // The item, or item 1 when there is no such id (null when neither exists).
    std::shared_ptr<ItemInfo> GetItemInfo(int itemNo) const;
    // The item's picture, or "Item/Profile/001" when there is no such id.
    PictureRef GetItemSprite(int itemId) const;

    static inline std::shared_ptr<ItemInfoManager> iim;
};

}  // namespace qx
