/*
 * Keeps the chosen display locale and translates Korean key texts through a CSV table. The locale
 * list, the selected index and the table live in one shared State. A locale must be selected
 * before Lookup translates anything, and the table is read only at the first lookup after that.
 */
#include "data/Localization.h"

#include <map>

#include "data/CsvReader.h"

namespace qx {

namespace {

struct State {
    std::vector<std::string> locales{"en", "ja", "ko"};
    int selected = -1;
    bool tableLoaded = false;
    std::map<std::string, CsvReader::Row> table;  // key -> row
};

State& state() {
    static State instance;
    return instance;
}

void LoadTableOnce() {
    auto& s = state();
    if (s.tableLoaded) return;
    // Set before reading, so a table that turns out empty is not read again on each lookup.
    s.tableLoaded = true;
    for (auto& row : CsvReader::Read(Localization::TABLE_RESOURCE)) {
        auto key = row.find("Key");
        // emplace keeps the first row when a key occurs twice.
        if (key != row.end()) s.table.emplace(key->second, row);
    }
}

}  // namespace

const std::vector<std::string>& Localization::availableLocales() {
    return state().locales;
}

void Localization::SetAvailableLocales(std::vector<std::string> locales) {
    state().locales = std::move(locales);
    // The old index could point to a different locale in the new list, so a new selection is
    // needed.
    state().selected = -1;
}

std::optional<std::string> Localization::selectedLocale() {
    auto& s = state();
    if (s.selected < 0 || s.selected >= static_cast<int>(s.locales.size())) return std::nullopt;
    return s.locales[s.selected];
}

bool Localization::SelectLocale(int index) {
    auto& s = state();
    if (index < 0 || index >= static_cast<int>(s.locales.size())) return false;
    s.selected = index;
    return true;
}

void Localization::SelectForDeviceLanguage(const std::string& language) {
    // With only two locales, "ko" asks for index 2, fails and falls back to index 0. With an empty
    // list both calls fail and nothing is selected.
    if (!SelectLocale(language == "ko" ? KOREAN_LOCALE_INDEX : 0)) SelectLocale(0);
}

bool Localization::IsKoreanSelected() {
    return selectedLocale().has_value() && state().selected == KOREAN_LOCALE_INDEX;
}

std::string Localization::Lookup(const std::string& key) {
    auto locale = selectedLocale();
    if (!locale) return key;
    LoadTableOnce();
    auto row = state().table.find(key);
    if (row == state().table.end()) return key;
    auto text = row->second.find(*locale);
    if (text == row->second.end() || text->second.empty()) return key;
    return text->second;
}

void Localization::ResetForTest() {
    state() = State{};
}

}  // namespace qx
