/*
 * Passes each read and write straight to the page's script and keeps no copy, so a read asks the
 * page every time. GetInt hands its default over, leaving the choice to the script.
 */
#include "platform/web/WebPreferences.h"

extern "C" {
int qx_web_pref_has(const char* key);
int qx_web_pref_get(const char* key, int fallback);
void qx_web_pref_set(const char* key, int value);
}

namespace platform {

bool WebPreferences::HasKey(const std::string& key) {
    return qx_web_pref_has(key.c_str()) != 0;
}

int WebPreferences::GetInt(const std::string& key, int defaultValue) {
    return qx_web_pref_get(key.c_str(), defaultValue);
}

void WebPreferences::SetInt(const std::string& key, int value) {
    qx_web_pref_set(key.c_str(), value);
}

}  // namespace platform
