#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "data/GameDataManager.h"
#include "data/Picture.h"
#include "routine/Routine.h"

namespace engine {
class Sprite;
}

namespace qx {

struct ItemInfo;

// The in-game sprite sets: board, background, block colours and target icons,
// each as the current map (what the equipped skin gives) over a default map,
// and the four colour tables the effects take their colours from.
class InGameResources {
  public:
    using SpritePtr = std::shared_ptr<engine::Sprite>;
    using SpriteMap = std::map<int, SpritePtr>;

    static constexpr int ITEMID_NONE = 0;
    static constexpr const char* kBackgroundFallback = "03_Puzzle/Sprites/Background/Bg_00";
    static constexpr const char* kSkinDownloadFailed = "스킨 다운로드 실패";

    static inline SpriteMap dic_profile;
    static inline SpriteMap dic_board, dic_board_default;
    static inline SpriteMap dic_background, dic_background_default;
    static inline SpriteMap dic_blockColor, dic_blockColor_default;
    static inline SpriteMap dic_target, dic_target_default;
    static inline int ItemNo_background = ITEMID_NONE;
    static inline int ItemNo_blockSkin = ITEMID_NONE;

    static inline ComboColorArray COLOR_COMBO_TEXT_UNDER, COLOR_COMBO_TEXT_UNDER_default;
    static inline ComboColorArray COLOR_COMBO_COUNT_UNDER, COLOR_COMBO_COUNT_UNDER_default;
    static inline ComboColorArray COLOR_COMBO_COUNT_OUTLINE, COLOR_COMBO_COUNT_OUTLINE_default;
    static inline ComboColorArray COLOR_LINECLEAR, COLOR_LINECLEAR_default;

    // Fetches a downloaded skin's archive and unpacks it on the device, then
    // calls `done(true)`; `done(false)` when it could not. Empty: downloads fail.
    using SkinDownload = std::function<void(int downloadNo, std::function<void(bool)> done)>;
    static inline SkinDownload skinDownloader;

    // The built-in colour-blind skin: blocks marked with a shape as well as a
    // colour. While `colorBlindSkinOn` answers true its blocks and target icons
    // are drawn over whatever skin is equipped. Empty: never.
    static constexpr const char* kColorBlindSkinFolder = "03_Puzzle/Skin/ColorBlind/";
    static inline std::function<bool()> colorBlindSkinOn;
    static inline SpriteMap dic_blockColor_colorBlind, dic_target_colorBlind;

    // Loads the default sets and the default colour tables (once at start-up).
    static void InitDefaultResource();

    static SpritePtr GetSprite_PuzzleTarget(int targetNo);
    static SpritePtr GetSprite_PuzzleBlockColor(int colorNo);
    static SpritePtr GetSprite_PuzzleBoard();
    static SpritePtr GetSprite_PuzzleBackground();

    static void Equip_puzzleBackground(int itemId);
    // A routine: a downloaded skin may have to be fetched first.
    static engine::Routine Equip_blockSkin(std::shared_ptr<const ItemInfo> itemInfo);

    // The built-in colour text of skin 10001..10003; empty for other numbers.
    static std::string BuiltInSkinColors(int downloadNo);
    static bool IsBuiltInSkin(int downloadNo);

    // Every sprite of a resource folder under the number that follows the
    // first '_' of its name; names without such a number are skipped.
    static SpriteMap LoadNumberedSprites(const std::string& folder);
    // The engine sprite of a record's picture (built-in or decoded); null for none.
    static SpritePtr SpriteOf(const PictureRef& picture);

    static void ResetForTest();

  private:
    static void RestoreDefaults();
    static bool UseColorBlindSkin();
    static void LoadBuiltInSkin(int downloadNo);
    static bool LoadDownloadedSkin(int downloadNo);
    static void SetColorTables(const std::string& colorText);
};

}  // namespace qx
