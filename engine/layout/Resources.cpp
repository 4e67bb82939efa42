/*
 * Finds sprites, fonts, sounds, templates and texts by a path without extension, loads them from
 * disk and shares the results. A typical load looks in its cache, checks the path, tries a list of
 * file endings under the root folder, decodes the file and stores the result under the path as it
 * was asked for. Failures are not stored, so a later request tries again. The root, the font
 * folders and the caches live in one static object that all of the methods use.
 */
#include "layout/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "audio/Audio.h"
#include "core/Log.h"
#include "layout/BuiltinSprites.h"
#include "layout/JsonRead.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The maps use std::less<> so that a string_view can be looked up without building a string first.
struct Caches {
    std::string root = "assets/resources";
    std::vector<std::string> fontFolders = DefaultFontFolders();
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
    std::map<std::string, std::shared_ptr<Font>, std::less<>> fonts;
    std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> templates;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> audio;

    static std::vector<std::string> DefaultFontFolders() {
#if defined(__EMSCRIPTEN__)
        // The web build starts with no system font folder and finds fonts under the root unless a
        // folder is added.
        return {};
#else
        return {"/usr/share/fonts/truetype/nanum"};
#endif
    }
};

// Built on first use, so it is ready even when called during the start-up of other static objects.
Caches& State() {
    static Caches caches;
    return caches;
}

// Only joins the text and checks nothing; the load methods call IsSafePath before they get here.
std::string Join(std::string_view path) {
    return State().root + "/" + std::string(path);
}

bool Exists(const std::string& file) {
    // The error_code overload reports a failure as false instead of throwing. Folders don't count,
    // which matters when the empty suffix is tried.
    std::error_code ec;
    return fs::is_regular_file(file, ec);
}

// The order of the suffixes is their priority: with both star.png and star.jpg present, a list
// that starts with .png picks star.png.
std::optional<std::string> FirstExisting(const std::string& base,
                                         std::initializer_list<const char*> suffixes) {
    for (const char* s : suffixes)
        if (Exists(base + s)) return base + s;
    return std::nullopt;
}

// Settings are optional and sit beside the image under its full name, as in star.png.sprite.json.
// Keys that are missing keep the sprite's own values.
void ApplySpriteMeta(Sprite& sprite, const std::string& imageFile) {
    auto text = Resources::ReadFile(imageFile + ".sprite.json");
    if (!text) return;
    // The last argument turns exceptions off; bad text gives a discarded value, which fails the
    // object test below.
    const auto meta = nlohmann::json::parse(*text, nullptr, false);
    if (!meta.is_object()) {
        Log::Warning("Unreadable sprite settings: " + imageFile + ".sprite.json");
        return;
    }
    if (auto b = meta.find("border"); b != meta.end() && b->is_array() && b->size() == 4) {
        float v[4];
        bool ok = true;
        // All four numbers or none: after the first entry that fails, the rest are skipped and the
        // border stays unchanged.
        for (int i = 0; i < 4; ++i)
            ok = ok && json_read::AsFloat((*b)[static_cast<size_t>(i)], v[i]);
        if (ok) sprite.SetBorder({v[0], v[1], v[2], v[3]});
    }
    sprite.SetPivot(json_read::Vector2(meta, "pivot", sprite.pivot()));
    sprite.SetPixelsPerUnit(json_read::Float(meta, "pixelsPerUnit", sprite.pixelsPerUnit()));
}

std::shared_ptr<Sprite> DecodeSprite(const std::string& file, std::string name) {
    auto bytes = Resources::ReadFile(file);
    if (!bytes) return nullptr;
    auto texture =
        Texture::Decode(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size(), name);
    if (!texture) {
        Log::Warning("Unreadable image: " + file);
        return nullptr;
    }
    // The name is moved only here, after Decode has used it above.
    auto sprite = Sprite::Create(std::move(texture), std::move(name));
    ApplySpriteMeta(*sprite, file);
    return sprite;
}

std::string BaseName(std::string_view path) {
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

// Affects later file lookups only; what is already cached stays available under its path.
void Resources::SetRoot(std::string folder) {
    State().root = std::move(folder);
}
const std::string& Resources::root() {
    return State().root;
}
void Resources::AddFontFolder(std::string folder) {
    State().fontFolders.push_back(std::move(folder));
}

// Accepts relative paths with forward slashes. Empty paths, a leading slash, backslashes, colons
// and null characters are refused, and so is ".." as a whole part: "a/../b" fails, while "a..b/c"
// passes.
bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos || path.find(':') != std::string_view::npos)
        return false;
    size_t start = 0;
    // The bound includes size(), since a trailing slash puts start exactly there; the last part is
    // then empty and the loop ends at the break.
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string_view part = path.substr(
            start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

// Gives nullopt when the file can't be opened; an empty file gives an empty string. Binary mode
// keeps the bytes of images unchanged.
std::optional<std::string> Resources::ReadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return std::move(out).str();
}

void Resources::AddSprite(std::string path, std::shared_ptr<Sprite> sprite) {
    // Replaces an entry with the same path, and LoadSprite then finds it before looking on disk.
    State().sprites[std::move(path)] = std::move(sprite);
}

std::shared_ptr<Sprite> Resources::LoadSprite(std::string_view path) {
    auto& cache = State().sprites;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<Sprite> sprite;
    // Paths under "engine/" are made in code and don't fall through to the disk, even if no such
    // sprite exists.
    if (path.substr(0, 7) == "engine/")
        sprite = MakeBuiltinSprite(path);
    else if (IsSafePath(path))
        if (auto file = FirstExisting(Join(path), {".png", ".jpg", ".jpeg", ""}))
            sprite = DecodeSprite(*file, BaseName(path));
    if (!sprite) {
        Log::Warning("Sprite not found: " + std::string(path));
        return nullptr;
    }
    cache.emplace(std::string(path), sprite);
    return sprite;
}

std::vector<std::shared_ptr<Sprite>> Resources::LoadAllSprites(std::string_view folder) {
    std::vector<std::shared_ptr<Sprite>> out;
    if (!IsSafePath(folder)) return out;
    // With the error code, a folder that can't be opened gives an empty list instead of an
    // exception.
    std::error_code ec;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Join(folder), ec)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".png" || ext == ".jpg" || ext == ".jpeg"))
            names.push_back(entry.path().stem().string());
    }
    // Directory order is unspecified, so sorting makes the result repeatable. The names go through
    // LoadSprite to share its cache.
    std::sort(names.begin(), names.end());
    for (const auto& n : names)
        if (auto s = LoadSprite(std::string(folder) + "/" + n)) out.push_back(s);
    return out;
}

std::shared_ptr<Font> Resources::LoadFont(std::string_view path) {
    auto& cache = State().fonts;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    if (!IsSafePath(path)) return nullptr;
    const std::string name = BaseName(path);
    std::vector<std::string> bases = {Join(path)};
    // The root is searched with the full path, the font folders with the last part only:
    // "fonts/Title" becomes "Title" in each folder.
    for (const auto& folder : State().fontFolders) bases.push_back(folder + "/" + name);
    for (const auto& base : bases) {
        // The web build ships its faces as WOFF2.
        auto regular = FirstExisting(base, {".ttf", ".otf", "R.ttf", "-Regular.ttf", ".woff2", "R.woff2"});
        if (!regular) continue;
        // Bold is looked for only beside the regular face that was found; without one,
        // Font::Create gets an empty path.
        auto bold = FirstExisting(base, {"Bold.ttf", "B.ttf", "-Bold.ttf", "Bold.otf", "Bold.woff2", "B.woff2"});
        auto font = Font::Create(std::string(path), *regular, bold.value_or(""));
        cache.emplace(std::string(path), font);
        return font;
    }
    Log::Warning("Font not found: " + std::string(path));
    return nullptr;
}

// Tries the exact name before adding endings. Texts are not cached, so each call reads the file
// again.
std::optional<std::string> Resources::LoadText(std::string_view path) {
    if (!IsSafePath(path)) return std::nullopt;
    if (auto file = FirstExisting(Join(path), {"", ".txt", ".json", ".csv"}))
        return ReadFile(*file);
    return std::nullopt;
}

std::shared_ptr<const nlohmann::json> Resources::LoadTemplate(std::string_view path) {
    auto& cache = State().templates;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    if (!IsSafePath(path)) return nullptr;
    auto text = ReadFile(Join(path) + ".json");
    if (!text) {
        Log::Warning("Template not found: " + std::string(path));
        return nullptr;
    }
    auto json = std::make_shared<nlohmann::json>(nlohmann::json::parse(*text, nullptr, false));
    if (json->is_discarded() || !json->is_object()) {
        Log::Error("Template is not a JSON object: " + std::string(path));
        return nullptr;
    }
    cache.emplace(std::string(path), json);
    // Handed out as pointer to const, because all users of the template share this one parsed
    // object.
    return json;
}

std::shared_ptr<AudioClip> Resources::LoadAudio(std::string_view path) {
    auto& cache = State().audio;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    if (!IsSafePath(path)) return nullptr;
    auto file = FirstExisting(Join(path), {".wav", ".ogg", ".mp3", ""});
    if (!file) {
        Log::Warning("Sound not found: " + std::string(path));
        return nullptr;
    }
    auto clip = AudioClip::Create(BaseName(path), *file);
    cache.emplace(std::string(path), clip);
    return clip;
}

std::vector<std::shared_ptr<AudioClip>> Resources::LoadAllAudio(std::string_view folder) {
    std::vector<std::shared_ptr<AudioClip>> out;
    if (!IsSafePath(folder)) return out;
    std::error_code ec;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Join(folder), ec)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".wav" || ext == ".ogg" || ext == ".mp3"))
            names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    for (const auto& n : names) {
        const std::string stem = fs::path(n).stem().string();
        auto clip = AudioClip::Create(stem, Join(std::string(folder) + "/" + n));
        // Stored without the extension, as LoadAudio would be asked for it: "sfx" with hit.wav
        // gives "sfx/hit". An entry already under that key is kept.
        State().audio.emplace(std::string(folder) + "/" + stem, clip);
        out.push_back(clip);
    }
    return out;
}

void Resources::ResetForTest() {
    // Restores the default root and font folders as well as emptying the caches; resources still
    // held elsewhere stay alive through their shared pointers.
    State() = Caches{};
}

}  // namespace engine
