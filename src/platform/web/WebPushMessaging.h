#pragma once

#include "platform/PushMessaging.h"

namespace platform {

// A browser build has no push service of its own: the token is the one the
// embedding page gives as window.qxConfig.pushToken, or none.
class WebPushMessaging : public PushMessaging {
  public:
    void RequestToken(TokenCallback done) override;
};

}  // namespace platform
