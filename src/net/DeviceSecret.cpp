/*
 * Keeps one secret in a process-wide cache backed by a file: the first read loads it, an answer's
 * header may replace it, and later requests send it back.
 */
#include "net/DeviceSecret.h"

#include <optional>

#include "data/GameConstant.h"
#include "data/LocalDataHandler.h"
#include "platform/Services.h"

namespace qx {
namespace {

std::optional<std::string>& cached() {
    static std::optional<std::string> secret;
    return secret;
}

}  // namespace

std::string DeviceSecret::Path() {
    return GameConstant::path_default() + "/DeviceSecret.txt";
}

const std::string& DeviceSecret::Current() {
    auto& secret = cached();
    // A failed read is cached as "", so the file is tried once, not on every request.
    if (!secret) secret = platform::Services::files().ReadFile(Path()).value_or("");
    return *secret;
}

void DeviceSecret::Adopt(const std::string& secret) {
    // Comparing through Current() loads the file first, so a secret already on disk is not written
    // again.
    if (secret.empty() || secret == Current()) return;
    cached() = secret;
    LocalDataHandler::SaveText(Path(), secret);
}

void DeviceSecret::AddTo(platform::HttpRequest& request) {
    if (!Current().empty()) request.headers.emplace_back(HEADER, Current());
}

void DeviceSecret::TakeFrom(const platform::HttpResponse& response) {
    Adopt(platform::HeaderValue(response.headers, HEADER));
}

void DeviceSecret::ResetForTest() {
    cached().reset();
}

}  // namespace qx
