#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "render/Font.h"
#include "render/Sprite.h"

namespace engine {

class AudioClip;

// Everything the game loads by resource path ("03_Puzzle/Sprites/Background/Bg_00",
// "02_Home/RankCard", "Fonts/NanumGothic"), from one folder (assets/resources),
// with one cache per kind: a path is read from disk once.
//
// Paths are relative, use '/', and may not climb out of the folder: a path with
// "..", a backslash or a leading '/' finds nothing.
// Sprites are PNG / JPEG files; an optional "<file>.sprite.json" next to one
// gives its nine-slice border, pivot and pixels per unit. Fonts are TTF / OTF
// files looked up under the folder first, then in the font folders (the
// system's Korean fonts on the desktop); "<name>Bold" or "<name>B" next to the
// regular file is its bold weight. Engine-made sprites live under "engine/".
class Resources {
  public:
    static void SetRoot(std::string folder);
    static const std::string& root();
    static void AddFontFolder(std::string folder);

    static std::shared_ptr<Sprite> LoadSprite(std::string_view path);
    // Every sprite directly in a folder, by file name order.
    static std::vector<std::shared_ptr<Sprite>> LoadAllSprites(std::string_view folder);
    static std::shared_ptr<Font> LoadFont(std::string_view path);
    static std::optional<std::string> LoadText(std::string_view path);
    // A template: the JSON of one object tree ("<path>.json").
    static std::shared_ptr<const nlohmann::json> LoadTemplate(std::string_view path);
    static std::shared_ptr<AudioClip> LoadAudio(std::string_view path);
    // Every sound file (WAV, OGG, MP3) directly in a folder, by file name order.
    static std::vector<std::shared_ptr<AudioClip>> LoadAllAudio(std::string_view folder);

    // Puts a sprite under a path (engine-made sprites, sprites made at run time).
    static void AddSprite(std::string path, std::shared_ptr<Sprite> sprite);

    // Whether a resource path stays inside the folder.
    static bool IsSafePath(std::string_view path);
    // Reads a whole file; nullopt if it cannot be read.
    static std::optional<std::string> ReadFile(const std::string& file);

    // Forgets every cached resource and restores the default folders.
    static void ResetForTest();
};

}  // namespace engine
