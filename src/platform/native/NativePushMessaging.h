#pragma once

#include "platform/PushMessaging.h"

namespace platform {

// The desktop has no push service: every request answers "no token".
class NativePushMessaging : public PushMessaging {
  public:
    void RequestToken(TokenCallback done) override {
        if (done) done(std::nullopt);
    }
};

}  // namespace platform
