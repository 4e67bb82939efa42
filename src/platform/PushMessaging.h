#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

// The push-messaging service's device token. `done` receives the token, or
// nothing when the platform has no push service; it may run before
// RequestToken returns.
class PushMessaging {
  public:
    using TokenCallback = std::function<void(std::optional<std::string> token)>;

    virtual ~PushMessaging() = default;
    virtual void RequestToken(TokenCallback done) = 0;
};

}  // namespace platform
