/*
 * Builds the item catalogue from its JSON text and answers lookups of items, names and pictures.
 * Each entry is read into an ItemInfo_temp, from which the ItemInfo constructor resolves the
 * built-in picture and prepares the explanation. Lookups have fallbacks, so an unknown id normally
 * still yields something to show.
 */
#include "data/ItemInfo.h"

#include <cstdio>
#include <map>

#include "core/Log.h"
#include "data/GameConstant.h"
#include "data/WireReader.h"

namespace qx {

namespace {

std::string WithLineFeeds(std::string text) {
    // Replaces the two characters backslash and n with one line feed. The search resumes behind
    // the inserted feed, which holds no backslash and so cannot match again.
    for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
        text.replace(at, 2, "\n");
    }
    return text;
}

}  // namespace

ItemInfo::ItemInfo(const ItemInfo_temp& temp)
    : itemId(temp.qxItemNo),
      type(temp.qxItemType),
      _name(temp.qxItemName),
      cost(temp.qxItemAmount),
      uploadNum(temp.qxUploadNo),
      downloadNo(temp.qxDownloadNo),
      sprite(BuiltInPictures::Get(BuiltInPicturePath(temp.qxItemNo, temp.qxItemType))),
      explanation(WithLineFeeds(temp.qxItemExp)) {}

std::string ItemInfo::BuiltInPicturePath(int itemId, int type) {
    // The type is tested before the id: profile item 1 gives "Item/Profile/001", whatever the
    // switch below says about ids.
    if (type == GameConstant::ITEM_TYPE_PROFILE) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "Item/Profile/%03d", itemId);
        return buffer;
    }
    const std::string backgrounds = "03_Puzzle/Sprites/Background/Bg_";
    // Only the listed ids use the background folder: 8009 gives
    // "03_Puzzle/Sprites/Background/Bg_8009", while 4 gives "Item/4". A new background with a
    // built-in picture there needs its own case.
    switch (itemId) {
        case GameConstant::ITEMID_BACKGROUND_DEFAULT:
            return backgrounds + "00";
        case 8009:
        case 8010:
        case 8011:
        case 8015:
        case 8021:
            return backgrounds + std::to_string(itemId);
        default:
            return "Item/" + std::to_string(itemId);
    }
}

std::string ItemInfo::EnglishName(int itemId) {
    static const std::map<int, std::string> names = {
        {1, "Puppy"},      {2, "Kitty"},        {3, "Fever"},      {4, "Coin"},
        {11, "Sad"},       {12, "Just Do it!"}, {13, "Cute"},      {14, "Let's go"},
        {15, "Lovely"},    {16, "Champion"},    {17, "Yummy!"},    {8005, "Spring"},
        {8007, "Default"}, {8008, "Ice"},       {8009, "Summer"},  {8010, "Fall"},
        {8011, "Winter"},  {8014, "Magma"},     {8015, "Volcano"}, {8020, "Classic"},
        {8021, "Space"},
    };
    auto found = names.find(itemId);
    // An id not in the table gives an empty text, so name() is empty for it on non-Korean displays
    // until it is added above.
    return found == names.end() ? "" : found->second;
}

std::string ItemInfo::name() const {
    return GameConstant::IsKorean() ? _name : EnglishName(itemId);
}

bool ItemInfo::IsPaidType() const {
    return type == GameConstant::ITEM_TYPE_COIN;
}

PictureRef ItemInfo::GetSprite() const {
    // The placeholder is only returned, not stored, so IsReady still sees a missing sprite.
    return sprite ? sprite : BuiltInPictures::Get("Item/Profile_basic");
}

std::optional<ItemInfoManager> ItemInfoManager::FromJsonText(const std::string& text) {
    auto json = ParseJson(text);
    if (!json) return std::nullopt;
    const auto* data = ResultData(*json);
    if (!data || !data->is_array()) return std::nullopt;
    ItemInfoManager manager;
    for (const auto& item : *data) {
        WireReader in(item);
        ItemInfo_temp temp;
        temp.qxItemNo = in.Int("qxItemNo");
        temp.qxItemType = in.Int("qxItemType");
        temp.qxItemName = in.Str("qxItemName");
        temp.qxItemAmount = in.Int("qxItemAmount");
        temp.qxUploadNo = in.Int("qxUploadNo");
        temp.qxDownloadNo = in.Int("qxDownloadNo");
        temp.qxItemExp = in.Str("qxItemExp");
        // One unreadable entry rejects the whole catalogue, whereas a repeated id below costs only
        // that entry. An empty array is valid and gives an empty catalogue.
        if (!in.ok()) return std::nullopt;
        if (!manager.items.Add(temp.qxItemNo, std::make_shared<ItemInfo>(temp))) {
            engine::Log::Error("아이템 삽입 실패 : " + std::to_string(temp.qxItemNo));
        }
    }
    return manager;
}

std::shared_ptr<ItemInfo> ItemInfoManager::GetItemInfo(int itemNo) const {
    if (auto* found = items.Find(itemNo)) return *found;
    // Callers must still check for null, which comes back when the catalogue lacks the default
    // profile as well.
    if (auto* fallback = items.Find(GameConstant::ITEMID_PROFILE_DEFAULT_1)) return *fallback;
    return nullptr;
}

PictureRef ItemInfoManager::GetItemSprite(int itemId) const {
    // Unlike GetItemInfo, an unknown id does not go through item 1 here but straight to the
    // built-in picture.
    if (auto* found = items.Find(itemId)) return (*found)->GetSprite();
    return BuiltInPictures::Get("Item/Profile/001");
}

}  // namespace qx
