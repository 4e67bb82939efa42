/*
 * Holds the sprites and combo colours of the equipped look as shared static state and answers
 * sprite requests from it. InitDefaultResource has to run first, because Lookup falls back to the
 * default maps and RestoreDefaults copies them. Equip_blockSkin then replaces the current maps and
 * colour tables from the defaults, from built-in resources or from downloaded pictures. Requests
 * for blocks and targets try the colour-blind set when it is on, then the current map, then the
 * defaults.
 */
#include "puzzle/InGameResources.h"

#include <cstdlib>

#include "data/GameConstant.h"
#include "data/ItemInfo.h"
#include "layout/Resources.h"
#include "render/Sprite.h"
#include "render/Texture.h"
#include "routine/Returnable.h"
#include "routine/Waits.h"
#include "ui/EventHandler.h"
#include "ui/ExFunctions.h"

namespace qx {

namespace {

constexpr const char* kDefaultColors =
    "#FF395CFF,#FF6200FF,#FFC400FF,#00B913FF,#00C5DDFF,#006EFFFF,#9C70FFFF\n"
    "#FEB3C0FF,#FDB68BFF,#FFE697FF,#96E29DFF,#A4F9FEFF,#87B9FCFF,#CEB9FFFF\n"
    "#FD7386FF,#FA7743FF,#FFCC50FF,#4EC057FF,#60EBFFFF,#3E7CF8FF,#9D7CFFFF\n"
    "#FB5F54FF,#FF8E41FF,#FEC23DFF,#36C960FF,#49D2FBFF,#3E70D2FF,#8651DFFF";

// Line 1 of a built-in skin's colours; lines 3 and 4 repeat it.
std::string BuiltInText(const std::string& line1, const std::string& line2) {
    return line1 + "\n" + line2 + "\n" + line1 + "\n" + line1;
}

InGameResources::SpritePtr Lookup(const InGameResources::SpriteMap& current,
                                  const InGameResources::SpriteMap& fallback, int key) {
    // A null entry counts as absent, so a picture that could not be turned into a sprite falls
    // back to the default instead of drawing nothing.
    if (auto it = current.find(key); it != current.end() && it->second) return it->second;
    if (auto it = fallback.find(key); it != fallback.end()) return it->second;
    return nullptr;
}

// The predicate holds a plain pointer (the routine's own local keeps the box
// alive): GCC 12 destroys an owning capture of a temporary in a co_await
// expression twice.
engine::Routine WaitForSkinDownload(int downloadNo) {
    // The download callback shares ownership of this box, so it can still write to it if the
    // routine ends before the download does.
    auto finished = engine::MakeReturnable<int>(0);  // 0 waiting, 1 done
    // The callback's success flag is ignored; the caller learns the outcome by trying to load the
    // skin again.
    InGameResources::skinDownloader(downloadNo, [finished](bool) { finished->value = 1; });
    engine::Returnable<int>* box = finished.get();
    co_await engine::WaitUntil([box] { return box->value != 0; });
}

}  // namespace

std::string InGameResources::BuiltInSkinColors(int downloadNo) {
    switch (downloadNo) {
        case 10001:
            return BuiltInText(
                "#50AFCFFF,#40A0D6FF,#508AD2FF,#3078B7FF,#3B51DBFF,#6B73D8FF,#3CA2A5FF",
                "#A6DEF3FF,#90D5FFFF,#9EC3F4FF,#A8D4FFFF,#A5AFFBFF,#B5AFF7FF,#A8EFF7FF");
        case 10002:
            return BuiltInText(
                "#c31b2aff,#cf2b0dff,#db394bff,#e94831ff,#f06117ff,#fa8f32ff,#f6b022ff",
                "#f43946ff,#ff6234ff,#ff5c5cff,#ff9f73ff,#ffae4aff,#ffd462ff,#ffd462ff");
        case 10003:
            return BuiltInText(
                "#f00000ff,#d48d00ff,#dfcd00ff,#00b700ff,#00b7b7ff,#0000f0ff,#a000f0ff",
                "#f99999ff,#f0a000ff,#f0f000ff,#00f000ff,#00f0f0ff,#9999f9ff,#d999f9ff");
        default:
            return {};
    }
}

bool InGameResources::IsBuiltInSkin(int downloadNo) {
    // Empty colour text is what marks a skin as not built in, so a further built-in skin is
    // recognised only once BuiltInSkinColors has an entry for it.
    return !BuiltInSkinColors(downloadNo).empty();
}

InGameResources::SpriteMap InGameResources::LoadNumberedSprites(const std::string& folder) {
    SpriteMap sprites;
    for (auto& sprite : engine::Resources::LoadAllSprites(folder)) {
        const std::string& name = sprite->name();
        const size_t underscore = name.find('_');
        if (underscore == std::string::npos) continue;
        const char* digits = name.c_str() + underscore + 1;
        char* end = nullptr;
        const long number = std::strtol(digits, &end, 10);
        // The whole rest of the name after the first underscore must be a number from 0 to 1000.
        // "Block_12" gives 12, while "Block_12_b" is skipped because parsing stops at the second
        // underscore.
        if (end == digits || *end != '\0' || number < 0 || number > 1000) continue;
        // Names with equal numbers, such as "Block_7" and "Block_007", share a key, and the last
        // one loaded stays.
        sprites[static_cast<int>(number)] = sprite;
    }
    return sprites;
}

InGameResources::SpritePtr InGameResources::SpriteOf(const PictureRef& picture) {
    if (!picture) return nullptr;
    // A resource path takes precedence over loaded pixels. A picture with neither, or one whose
    // texture cannot be made, gives null, which Lookup treats as absent.
    if (!picture->resourcePath.empty()) return engine::Resources::LoadSprite(picture->resourcePath);
    if (!picture->image) return nullptr;
    const platform::Image& image = *picture->image;
    auto texture =
        engine::Texture::FromPixels(image.width, image.height, image.rgba, picture->filePath);
    if (!texture) return nullptr;
    return engine::Sprite::Create(
        texture, {0, 0, static_cast<float>(image.width), static_cast<float>(image.height)},
        picture->pivot, picture->pixelsPerUnit, picture->filePath);
}

void InGameResources::SetColorTables(const std::string& colorText) {
    GameDataManager::SetComboColor(colorText, COLOR_COMBO_TEXT_UNDER, COLOR_COMBO_COUNT_UNDER,
                                   COLOR_COMBO_COUNT_OUTLINE, COLOR_LINECLEAR);
}

void InGameResources::InitDefaultResource() {
    dic_profile.clear();
    if (auto s = engine::Resources::LoadSprite("Item/Profile/001")) dic_profile[1] = s;
    if (auto s = engine::Resources::LoadSprite("Item/Profile/002")) dic_profile[2] = s;
    dic_background_default = {
        {0, engine::Resources::LoadSprite("03_Puzzle/Sprites/Background/Bg_0")}};
    dic_board_default = {{0, engine::Resources::LoadSprite("03_Puzzle/Sprites/Board/Board_0")}};
    dic_blockColor_default = LoadNumberedSprites("03_Puzzle/Sprites/BlockColor");
    dic_target_default = LoadNumberedSprites("03_Puzzle/Sprites/Target");

    SetColorTables(kDefaultColors);
    // White goes into index 0 after the colour text has been applied and before the tables are
    // copied, so the default copies contain it too.
    const engine::Color white{1, 1, 1, 1};
    for (ComboColorArray* table : {&COLOR_COMBO_TEXT_UNDER, &COLOR_COMBO_COUNT_UNDER,
                                   &COLOR_COMBO_COUNT_OUTLINE, &COLOR_LINECLEAR})
        (*table)[0] = white;
    // These copies are what RestoreDefaults reads later; equipping a skin changes only the current
    // tables.
    COLOR_COMBO_TEXT_UNDER_default = COLOR_COMBO_TEXT_UNDER;
    COLOR_COMBO_COUNT_UNDER_default = COLOR_COMBO_COUNT_UNDER;
    COLOR_COMBO_COUNT_OUTLINE_default = COLOR_COMBO_COUNT_OUTLINE;
    COLOR_LINECLEAR_default = COLOR_LINECLEAR;
}

bool InGameResources::UseColorBlindSkin() {
    if (!colorBlindSkinOn || !colorBlindSkinOn()) return false;
    // The folders are read on the first request with the setting on, not at start-up. If no block
    // sprites turn up, the answer is false and the normal sprites stay in use.
    if (dic_blockColor_colorBlind.empty()) {
        dic_blockColor_colorBlind =
            LoadNumberedSprites(std::string(kColorBlindSkinFolder) + "BlockColor");
        dic_target_colorBlind = LoadNumberedSprites(std::string(kColorBlindSkinFolder) + "Target");
    }
    return !dic_blockColor_colorBlind.empty();
}

InGameResources::SpritePtr InGameResources::GetSprite_PuzzleTarget(int targetNo) {
    // A number that the colour-blind set lacks goes on to the normal lookup below, so a partial
    // set still draws something where the other maps have an entry.
    if (UseColorBlindSkin())
        if (auto it = dic_target_colorBlind.find(targetNo); it != dic_target_colorBlind.end())
            return it->second;
    return Lookup(dic_target, dic_target_default, targetNo);
}

InGameResources::SpritePtr InGameResources::GetSprite_PuzzleBlockColor(int colorNo) {
    if (UseColorBlindSkin())
        if (auto it = dic_blockColor_colorBlind.find(colorNo);
            it != dic_blockColor_colorBlind.end())
            return it->second;
    return Lookup(dic_blockColor, dic_blockColor_default, colorNo);
}

InGameResources::SpritePtr InGameResources::GetSprite_PuzzleBoard() {
    return Lookup(dic_board, dic_board_default, 0);
}

InGameResources::SpritePtr InGameResources::GetSprite_PuzzleBackground() {
    // An absent or null background is replaced by a fixed resource, not by the entry in
    // dic_background_default.
    if (auto it = dic_background.find(0); it != dic_background.end() && it->second)
        return it->second;
    return engine::Resources::LoadSprite(kBackgroundFallback);
}

void InGameResources::Equip_puzzleBackground(int itemId) {
    if (itemId == ItemNo_background) return;
    ItemNo_background = itemId;
    dic_background.clear();
    // Without an item manager the map stays empty, and GetSprite_PuzzleBackground then answers
    // with its fallback.
    if (auto manager = ItemInfoManager::iim)
        dic_background[0] = SpriteOf(manager->GetItemSprite(itemId));
}

void InGameResources::RestoreDefaults() {
    // These are copies of the maps, so clearing the current ones for the next skin leaves the
    // defaults intact.
    dic_board = dic_board_default;
    dic_blockColor = dic_blockColor_default;
    dic_target = dic_target_default;
    // Indices 1 to 7 are restored, one for each of the seven colours in a line of colour text;
    // index 0 is left alone.
    for (int i = 1; i < 8; ++i) {
        COLOR_COMBO_TEXT_UNDER[i] = COLOR_COMBO_TEXT_UNDER_default[i];
        COLOR_COMBO_COUNT_UNDER[i] = COLOR_COMBO_COUNT_UNDER_default[i];
        COLOR_COMBO_COUNT_OUTLINE[i] = COLOR_COMBO_COUNT_OUTLINE_default[i];
        COLOR_LINECLEAR[i] = COLOR_LINECLEAR_default[i];
    }
}

void InGameResources::LoadBuiltInSkin(int downloadNo) {
    // Number 10001, for example, reads its block sprites from "03_Puzzle/Skin/10001/BlockColor".
    const std::string folder = "03_Puzzle/Skin/" + std::to_string(downloadNo) + "/";
    dic_blockColor = LoadNumberedSprites(folder + "BlockColor");
    dic_target = LoadNumberedSprites(folder + "Target");
    dic_board.clear();
    // The board goes under key 0, the one GetSprite_PuzzleBoard asks for. If the load fails, the
    // map stays empty and the default board is shown.
    if (auto board = engine::Resources::LoadSprite(folder + "Board/Board")) dic_board[0] = board;
    SetColorTables(BuiltInSkinColors(downloadNo));
}

bool InGameResources::LoadDownloadedSkin(int downloadNo) {
    std::map<int, PictureRef> blocks, boards, targets;
    ComboColorSet colors;
    const bool complete =
        GameDataManager::CheckSkinIntegrity(downloadNo, blocks, boards, targets, colors);
    // Whatever part was loaded is shown; every missing entry falls back to the defaults.
    dic_blockColor.clear();
    dic_board.clear();
    dic_target.clear();
    for (auto& [key, picture] : blocks) dic_blockColor[key] = SpriteOf(picture);
    for (auto& [key, picture] : boards) dic_board[key] = SpriteOf(picture);
    for (auto& [key, picture] : targets) dic_target[key] = SpriteOf(picture);
    // Colours are taken over only from a complete skin; otherwise the tables keep what they held
    // before the call.
    if (complete) {
        COLOR_COMBO_TEXT_UNDER = colors.textColor;
        COLOR_COMBO_COUNT_UNDER = colors.countColor;
        COLOR_COMBO_COUNT_OUTLINE = colors.countOutlineColor;
        COLOR_LINECLEAR = colors.lineClearColor;
    }
    return complete;
}

engine::Routine InGameResources::Equip_blockSkin(std::shared_ptr<const ItemInfo> itemInfo) {
    if (!itemInfo || itemInfo->itemId == ItemNo_blockSkin) co_return;
    // Noted before any waiting, so a second request for the same item during the download ends at
    // the check above instead of starting another download.
    ItemNo_blockSkin = itemInfo->itemId;
    const int downloadNo = itemInfo->downloadNo;
    if (itemInfo->itemId == GameConstant::ITEMID_BLOCKSKIN_DEFAULT) {
        RestoreDefaults();
        co_return;
    }
    if (IsBuiltInSkin(downloadNo)) {
        LoadBuiltInSkin(downloadNo);
        co_return;
    }
    // Loading is tried before downloading, so a skin that is already present needs no wait. After
    // a download it is tried once more, and only then, or when there is no downloader, does the
    // failure path run.
    if (LoadDownloadedSkin(downloadNo)) co_return;
    if (skinDownloader) {
        co_await WaitForSkinDownload(downloadNo);
        if (LoadDownloadedSkin(downloadNo)) co_return;
    }
    ExFunctions::LogWarning("Block skin " + std::to_string(downloadNo) + " could not be loaded");
    // The retry must equip again, so the item no longer counts as equipped.
    ItemNo_blockSkin = ITEMID_NONE;
    // The lambda shares ownership of the item, so it is still there whenever the retry is chosen.
    // The retry starts the routine without an owning component, since everything it changes is
    // static.
    EventHandler::Get().onNetworkError.Raise(kSkinDownloadFailed, 2, [itemInfo] {
        engine::StartRoutine(nullptr, Equip_blockSkin(itemInfo));
    });
}

void InGameResources::ResetForTest() {
    // The default maps are emptied as well, so InitDefaultResource has to run again before lookups
    // can find their fallbacks.
    for (SpriteMap* map :
         {&dic_profile, &dic_board, &dic_board_default, &dic_background, &dic_background_default,
          &dic_blockColor, &dic_blockColor_default, &dic_target, &dic_target_default,
          &dic_blockColor_colorBlind, &dic_target_colorBlind})
        map->clear();
    ItemNo_background = ITEMID_NONE;
    ItemNo_blockSkin = ITEMID_NONE;
    for (ComboColorArray* table :
         {&COLOR_COMBO_TEXT_UNDER, &COLOR_COMBO_TEXT_UNDER_default, &COLOR_COMBO_COUNT_UNDER,
          &COLOR_COMBO_COUNT_UNDER_default, &COLOR_COMBO_COUNT_OUTLINE,
          &COLOR_COMBO_COUNT_OUTLINE_default, &COLOR_LINECLEAR, &COLOR_LINECLEAR_default})
        table->fill(std::nullopt);
    skinDownloader = nullptr;
    colorBlindSkinOn = nullptr;
}

}  // namespace qx
