#pragma once

#include <map>
#include <optional>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace qx {

// The game's JSON files in the data folder and the three player switches in
// the preferences store.
class LocalDataHandler {
  public:
    // The file's text; nothing when it cannot be read or is empty. A missing file
    // is created empty, so the next start finds it.
    static std::optional<std::string> LoadText(const std::string& path);

    // The file parsed as the record T (through nlohmann's from_json for T);
    // nothing for a missing, empty or unreadable file.
    template <class T>
    static std::optional<T> LoadJson(const std::string& path) {
        auto text = LoadText(path);
        if (!text) return std::nullopt;
        try {
            auto json = nlohmann::json::parse(*text);
            if constexpr (std::is_same_v<T, nlohmann::json>) {
                return json;
            } else {
                return json.get<T>();
            }
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    // Replaces the file with the JSON of `content` (a text is written unchanged).
    // The new text goes to a temporary file that is renamed over the old one, so
    // a crash mid-save leaves the previous file whole. Returns whether it was
    // written; callers may ignore a failure (memory stays authoritative).
    static bool SaveText(const std::string& path, const std::string& text);
    template <class T>
    static bool SaveJson(const std::string& path, const T& content) {
        if constexpr (std::is_convertible_v<const T&, std::string>) {
            return SaveText(path, std::string(content));
        } else {
            try {
                return SaveText(
                    path, nlohmann::json(content).dump(-1, ' ', false,
                                                       nlohmann::json::error_handler_t::replace));
            } catch (const std::exception&) {
                return false;
            }
        }
    }

    // Reads "music", "sound" and "alarm" (1 on, 0 off, default 1) into
    // `userSetting`, writes them back and raises onChange_bgmSetting.
    static void LoadSettingCache(std::map<std::string, int>& userSetting);
    static void SaveSettingCache(const std::string& key, int on);

    // The local switch of the colour-blind block skin (1 on, 0 off, default off).
    static constexpr const char* kColorBlindSkinKey = "colorBlindSkin";
    static bool IsColorBlindSkinOn();
};

}  // namespace qx
