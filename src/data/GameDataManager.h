#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/Math.h"
#include "data/Picture.h"

namespace qx {

// Eight colour slots, one per combo level; slot 0 stays empty.
using ComboColorArray = std::array<std::optional<engine::Color>, 8>;

// The colours a block skin gives the combo and line-clear effects.
struct ComboColorSet {
    ComboColorArray textColor;          // combo text underlay
    ComboColorArray countColor;         // combo count
    ComboColorArray countOutlineColor;  // combo count outline
    ComboColorArray lineClearColor;     // line-clear effect
};

// Downloaded content on the device: free space, local pictures and block skins.
class GameDataManager {
  public:
    static constexpr int BLOCK_COLOR_COUNT = 15;
    static constexpr int TARGET_COUNT = 6;
    static constexpr float BLOCK_PIXELS_PER_UNIT = 50;

    // The combo colours of the equipped skin, read by the puzzle effects.
    static inline ComboColorSet comboColors;

    // True when `fileByteSize` in MiB is smaller than the free space in whole MiB.
    static bool IsDownloadAvailable(std::int64_t fileByteSize);
    // The file exists and is not empty.
    static bool IsImageInLocal(const std::string& path);

    // Loads the skin in "/Images/" + downloadNo + "/": the 15 block pictures, the
    // board and the 6 target pictures in that order, then "ComboColor.txt" into
    // `colors`. False at the first missing piece (the tables keep what was loaded).
    static bool CheckSkinIntegrity(int downloadNo, std::map<int, PictureRef>& blockDic,
                                   std::map<int, PictureRef>& boardDic,
                                   std::map<int, PictureRef>& targetDic,
                                   ComboColorSet& colors = comboColors);

    // The PNG file as a picture with its full size and a centred pivot; null when
    // the file is missing or not a PNG.
    static PictureRef LoadSpriteFromFile(const std::string& filePath);
    static PictureRef LoadSpriteFromFile_blockColor(const std::string& filePath);

    // Four lines of seven "#RRGGBBAA" colours: underlay, count, count outline,
    // line clear. Each array is reset to eight empty slots and gets slots 1..7.
    static void SetComboColor(const std::string& text, ComboColorArray& textColorArr,
                              ComboColorArray& countColorArr, ComboColorArray& countOutlineColorArr,
                              ComboColorArray& lineClearColorArr);

    // "#RRGGBBAA" (or "#RRGGBB", opaque); nothing for anything else.
    static std::optional<engine::Color> ParseHtmlColor(const std::string& text);
};

}  // namespace qx
