/*
 * Asks the page's script for the language and free space and makes its raw answers usable.
 */
#include "platform/web/WebDevice.h"

#include <cctype>
#include <cstdlib>

extern "C" {
char* qx_web_language();
double qx_web_storage_free_mib();
}

namespace platform {

// "PT_br" gives "pt"; "fil-PH" gives three letters and so "en", as does an empty tag.
std::string LanguageOfTag(const std::string& tag) {
    std::string code;
    for (char c : tag) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return code.size() == 2 ? code : "en";
}

std::string WebDevice::Language() {
    char* tag = qx_web_language();
    std::string language = LanguageOfTag(tag ? tag : "");
    // The script's string is owned here and freed once its language is copied out; free accepts
    // null.
    std::free(tag);
    return language;
}

std::int64_t WebDevice::FreeDiskMiB() {
    constexpr std::int64_t kUnknownMiB = 1024;
    const double mib = qx_web_storage_free_mib();
    if (mib < 0) return kUnknownMiB;
    return static_cast<std::int64_t>(mib);
}

}  // namespace platform
