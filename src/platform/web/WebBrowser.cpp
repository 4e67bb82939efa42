/*
 * Forwards sharing, page opening and copying to the page's script. Only sharing answers later:
 * Share files its callback under a fresh number, and the script hands that number to
 * qx_web_share_done, which runs the callback once.
 */
#include "platform/web/WebBrowser.h"

#include <emscripten/emscripten.h>

#include <map>

extern "C" {
void qx_web_share(int id, const char* title, const char* text, const char* url);
void qx_web_open_page(const char* url);
void qx_web_clipboard(const char* text);
}

namespace platform {
namespace {

std::map<int, Browser::ShareCallback>& shares() {
    static std::map<int, Browser::ShareCallback> pending;
    return pending;
}

}  // namespace

void WebBrowser::Share(const std::string& title, const std::string& text, const std::string& url,
                       ShareCallback done) {
    static int nextId = 1;
    const int id = nextId++;
    // Stored before the call, so an answer that came during it would still find its callback.
    shares()[id] = std::move(done);
    qx_web_share(id, title.c_str(), text.c_str(), url.c_str());
}

bool WebBrowser::OpenPage(const std::string& url) {
    // Only web addresses: a "javascript:" one would run in this page.
    if (!IsWebAddress(url)) return false;
    qx_web_open_page(url.c_str());
    return true;
}

void WebBrowser::CopyToClipboard(const std::string& text) {
    qx_web_clipboard(text.c_str());
}

}  // namespace platform

extern "C" EMSCRIPTEN_KEEPALIVE void qx_web_share_done(int id, int shared) {
    auto& pending = platform::shares();
    auto it = pending.find(id);
    if (it == pending.end()) return;
    // Taken out of the map first, so the callback may start another share and a repeated answer
    // finds nothing.
    auto done = std::move(it->second);
    pending.erase(it);
    if (done) done(shared != 0);
}
