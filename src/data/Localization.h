#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qx {

// The display locale and the table "LocalizeTable" (the text resource
// "LocalizeTable.csv": a "Key" column of Korean texts and one column per
// locale code). Korean texts are their own translation.
class Localization {
  public:
    // The game's locale list; the Korean locale stands at this position.
    static constexpr int KOREAN_LOCALE_INDEX = 2;
    static constexpr const char* TABLE_RESOURCE = "LocalizeTable.csv";

    static const std::vector<std::string>& availableLocales();
    // An empty list stands for a locale system that is not available.
    static void SetAvailableLocales(std::vector<std::string> locales);

    // Nothing until a locale is selected (or when the list is not available).
    static std::optional<std::string> selectedLocale();
    static bool SelectLocale(int index);
    // The start-up rule: the Korean locale on a Korean device, the first otherwise.
    static void SelectForDeviceLanguage(const std::string& language);
    static bool IsKoreanSelected();

    // The text for `key` in the selected locale; the key itself when the table
    // has no such row or no text for the locale.
    static std::string Lookup(const std::string& key);

    static void ResetForTest();
};

}  // namespace qx
