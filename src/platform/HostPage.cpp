/*
 * Reduces a web address to its scheme, host and optional port by cutting it at the first '/', '?'
 * or '#'.
 */
#include "platform/HostPage.h"

#include "platform/Browser.h"

namespace platform {

std::string OriginOf(const std::string& url) {
    if (!IsWebAddress(url)) return "";
    const size_t hostStart = url.find("://") + 3;
    // With none of these present hostEnd is npos, and substr then keeps the whole address.
    const size_t hostEnd = url.find_first_of("/?#", hostStart);
    std::string origin = url.substr(0, hostEnd);
    if (origin.find('@', hostStart) != std::string::npos) return "";  // no user info
    return origin;
}

}  // namespace platform
