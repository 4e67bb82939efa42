/*
 * Loads PNG files from the device into pictures and assembles a downloaded block skin from its
 * numbered folder. Both sprite loaders go through LoadPicture, which reads and decodes the file
 * again on each call and keeps no cache. CheckSkinIntegrity uses them for the blocks, board and
 * targets, then passes the colour text to SetComboColor, which calls ParseHtmlColor for each
 * entry. Unless the caller passes its own set, the colours land in the shared comboColors.
 */
#include "data/GameDataManager.h"

#include <cstdio>

#include "data/GameConstant.h"
#include "data/TextNumbers.h"
#include "platform/Services.h"

namespace qx {

namespace {

// Pads with a leading zero as the skin's file names need: 3 gives "03", 14 gives "14".
std::string TwoDigits(int n) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", n);
    return buffer;
}

PictureRef LoadPicture(const std::string& filePath, float pixelsPerUnit) {
    auto bytes = platform::Services::files().ReadFile(filePath);
    if (!bytes) return nullptr;
    auto image = platform::DecodePng(*bytes);
    if (!image) return nullptr;
    auto picture = std::make_shared<Picture>();
    picture->filePath = filePath;
    // The decoded image is moved into a shared const object, so copies of the Picture share the
    // same pixels and cannot change them.
    picture->image = std::make_shared<const platform::Image>(std::move(*image));
    picture->pixelsPerUnit = pixelsPerUnit;
    return picture;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool GameDataManager::IsDownloadAvailable(std::int64_t fileByteSize) {
    // Dividing as double keeps the fraction: 1,572,864 bytes are 1.5 MiB, refused with 1 MiB free
    // and accepted with 2. Equal sizes are refused too.
    double mebibytes = static_cast<double>(fileByteSize) / 1024.0 / 1024.0;
    return mebibytes < static_cast<double>(platform::Services::device().FreeDiskMiB());
}

bool GameDataManager::IsImageInLocal(const std::string& path) {
    auto size = platform::Services::files().FileSize(path);
    return size && *size > 0;
}

PictureRef GameDataManager::LoadSpriteFromFile(const std::string& filePath) {
    return LoadPicture(filePath, 100);
}

PictureRef GameDataManager::LoadSpriteFromFile_blockColor(const std::string& filePath) {
    return LoadPicture(filePath, BLOCK_PIXELS_PER_UNIT);
}

bool GameDataManager::CheckSkinIntegrity(int downloadNo, std::map<int, PictureRef>& blockDic,
                                         std::map<int, PictureRef>& boardDic,
                                         std::map<int, PictureRef>& targetDic,
                                         ComboColorSet& colors) {
    // Cleared before the first check, so a failed load never mixes pictures of the previous skin
    // with the new one. The colours are touched only in the last step and keep their old values
    // when an earlier one fails.
    blockDic.clear();
    boardDic.clear();
    targetDic.clear();
    auto& files = platform::Services::files();
    const std::string folder =
        GameConstant::path_default() + "/Images/" + std::to_string(downloadNo) + "/";
    if (!files.IsDirectory(folder)) return false;

    // Block files count from 00 to 14 and the keys match. The target files below start at 01, so
    // their keys run from 1 to 6.
    for (int i = 0; i < BLOCK_COLOR_COUNT; ++i) {
        auto picture =
            LoadSpriteFromFile_blockColor(folder + "BlockColor_" + TwoDigits(i) + ".png");
        if (!picture) return false;
        blockDic[i] = picture;
    }
    auto board = LoadSpriteFromFile(folder + "Board.png");
    if (!board) return false;
    boardDic[0] = board;
    for (int i = 1; i <= TARGET_COUNT; ++i) {
        auto picture = LoadSpriteFromFile(folder + "TargetInner_" + TwoDigits(i) + ".png");
        if (!picture) return false;
        targetDic[i] = picture;
    }
    auto comboText = files.ReadFile(folder + "ComboColor.txt");
    if (!comboText) return false;
    // Only the file's presence decides the result. An entry that is no colour becomes an empty
    // slot and the skin still passes.
    SetComboColor(*comboText, colors.textColor, colors.countColor, colors.countOutlineColor,
                  colors.lineClearColor);
    return true;
}

std::optional<engine::Color> GameDataManager::ParseHtmlColor(const std::string& text) {
    auto clean = TrimSpaces(text);
    if (clean.size() != 7 && clean.size() != 9) return std::nullopt;
    if (clean[0] != '#') return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    // Each round reads two digits after the '#'. "#FF8000" has 7 characters, so i runs 0 to 2 and
    // gives 1, 128/255 and 0, while alpha keeps its preset 1. The length check above keeps both
    // indexes inside the text.
    for (std::size_t i = 0; i * 2 + 1 < clean.size(); ++i) {
        int high = HexDigit(clean[1 + i * 2]), low = HexDigit(clean[2 + i * 2]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

void GameDataManager::SetComboColor(const std::string& text, ComboColorArray& textColorArr,
                                    ComboColorArray& countColorArr,
                                    ComboColorArray& countOutlineColorArr,
                                    ComboColorArray& lineClearColorArr) {
    ComboColorArray* outputs[] = {&textColorArr, &countColorArr, &countOutlineColorArr,
                                  &lineClearColorArr};
    auto lines = SplitText(text, '\n');
    for (std::size_t line = 0; line < 4; ++line) {
        ComboColorArray& out = *outputs[line];
        // Reset before the line check, so with a text of two lines the last two arrays end up
        // empty instead of keeping old colours.
        out = ComboColorArray{};
        if (line >= lines.size()) continue;
        auto colors = SplitText(lines[line], ',');
        // The first colour of a line goes to slot 1. Colours after the seventh are ignored, and
        // slots without one stay empty.
        for (std::size_t slot = 1; slot < out.size() && slot - 1 < colors.size(); ++slot) {
            out[slot] = ParseHtmlColor(colors[slot - 1]);
        }
    }
}

}  // namespace qx
