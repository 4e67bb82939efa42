/*
 * Reads and writes the game's text files and the player's switches through the platform services.
 * Files are replaced by way of a temporary neighbour, and switches are saved to the preferences
 * store at once.
 */
#include "data/LocalDataHandler.h"

#include "platform/Services.h"
#include "ui/EventHandler.h"

namespace qx {

std::optional<std::string> LocalDataHandler::LoadText(const std::string& path) {
    auto& files = platform::Services::files();
    if (!files.Exists(path)) {
        files.WriteFile(path, "");
        return std::nullopt;
    }
    auto text = files.ReadFile(path);
    // A file created empty by the branch above lands here on the next start and still counts as no
    // record.
    if (!text || text->empty()) return std::nullopt;
    return text;
}

bool LocalDataHandler::SaveText(const std::string& path, const std::string& text) {
    auto& files = platform::Services::files();
    const std::string temp = path + ".tmp";
    // The rename runs only after a complete write; if either fails, the temporary file is removed.
    if (files.WriteFile(temp, text) && files.Rename(temp, path)) return true;
    files.Remove(temp);
    return false;
}

void LocalDataHandler::LoadSettingCache(std::map<std::string, int>& userSetting) {
    auto& preferences = platform::Services::preferences();
    for (const char* key : {"music", "sound", "alarm"}) {
        int value = preferences.GetInt(key, 1);
        userSetting[key] = value;
        preferences.SetInt(key, value);
    }
    preferences.Save();
    // Raised last, so listeners find all three values in place.
    EventHandler::Get().onChange_bgmSetting.Raise();
}

void LocalDataHandler::SaveSettingCache(const std::string& key, int on) {
    auto& preferences = platform::Services::preferences();
    preferences.SetInt(key, on);
    preferences.Save();
}

bool LocalDataHandler::IsColorBlindSkinOn() {
    return platform::Services::preferences().GetInt(kColorBlindSkinKey, 0) != 0;
}

}  // namespace qx
