#include "main/ClientOptions.h"

#include <cstdlib>

namespace qx {
namespace {

bool ParseSize(const std::string& text, int& w, int& h) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    char* end = nullptr;
    const long lw = std::strtol(text.c_str(), &end, 10);
    if (end != text.c_str() + x) return false;
    const long lh = std::strtol(text.c_str() + x + 1, &end, 10);
    if (*end != '\0' || lw < 16 || lh < 16 || lw > 8192 || lh > 8192) return false;
    w = static_cast<int>(lw);
    h = static_cast<int>(lh);
    return true;
}

}  // namespace

const char* ClientOptions::Usage() {
    return "usage: qx-client [--size WxH] [--headless] [--frames N] [--script FILE]\n"
           "                 [--snapshot FILE.png] [--scene NAME] [--assets DIR]\n";
}

std::optional<ClientOptions> ClientOptions::Parse(const std::vector<std::string>& args,
                                                  std::string* error) {
    ClientOptions o;
    auto fail = [&](const std::string& why) -> std::optional<ClientOptions> {
        if (error) *error = why;
        return std::nullopt;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--size") {
            if (!value(v) || !ParseSize(v, o.width, o.height))
                return fail("--size needs WxH, e.g. 540x960");
        } else if (a == "--frames") {
            char* end = nullptr;
            if (!value(v)) return fail("--frames needs a number");
            o.frames = std::strtoll(v.c_str(), &end, 10);
            if (*end != '\0' || o.frames < 0) return fail("--frames needs a number from 0");
        } else if (a == "--script") {
            if (!value(o.scriptFile)) return fail("--script needs a file");
        } else if (a == "--snapshot") {
            if (!value(o.snapshotFile)) return fail("--snapshot needs a file");
        } else if (a == "--scene") {
            if (!value(o.scene)) return fail("--scene needs a name");
        } else if (a == "--assets") {
            if (!value(o.assetsFolder)) return fail("--assets needs a folder");
        } else {
            return fail("unknown option " + a);
        }
    }
    if (o.headless && o.frames < 0) o.frames = 1;
    return o;
}

}  // namespace qx
