/*
 * Loads integer settings from a JSON object into a map and answers reads from that map. Each
 * SetInt writes the whole map back through the file service, which must therefore be registered
 * before construction.
 */
#include "platform/native/JsonFilePreferences.h"

#include <nlohmann/json.hpp>

#include "platform/Services.h"

namespace platform {

JsonFilePreferences::JsonFilePreferences(std::string path) : path_(std::move(path)) {
    auto text = Services::files().ReadFile(path_);
    if (!text) return;
    // With exceptions off, broken text gives a discarded value, which fails the object test and
    // leaves the map empty.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) return;
    for (auto& [key, value] : json.items()) {
        if (value.is_number_integer()) values_[key] = value.get<int>();
    }
}

bool JsonFilePreferences::HasKey(const std::string& key) {
    return values_.count(key) > 0;
}

int JsonFilePreferences::GetInt(const std::string& key, int defaultValue) {
    auto found = values_.find(key);
    return found == values_.end() ? defaultValue : found->second;
}

void JsonFilePreferences::SetInt(const std::string& key, int value) {
    values_[key] = value;
    Save();
}

void JsonFilePreferences::Save() {
    nlohmann::json json = values_;
    std::string temp = path_ + ".tmp";
    auto& files = Services::files();
    // The old file stays in place unless the temporary one was written completely.
    if (files.WriteFile(temp, json.dump())) files.Rename(temp, path_);
}

}  // namespace platform
