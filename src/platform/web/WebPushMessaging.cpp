/*
 * Answers within the call itself, turning a null or empty token into no token at all.
 */
#include "platform/web/WebPushMessaging.h"

#include <cstdlib>

extern "C" {
char* qx_web_push_token();
}

namespace platform {

void WebPushMessaging::RequestToken(TokenCallback done) {
    char* token = qx_web_push_token();
    std::optional<std::string> answer;
    if (token && *token) answer = std::string(token);
    std::free(token);
    if (done) done(std::move(answer));
}

}  // namespace platform
