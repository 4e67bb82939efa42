#pragma once

#include <string>

namespace qx {

// The request layer's log lines. The query of an address carries the user id,
// which is the protocol's only credential, so logged addresses stop before it.
class RequestLog {
  public:
    // "Error While Sending:" + the address without its query + " / " + the error.
    static void SendError(const std::string& address, const std::string& error);
    static std::string WithoutQuery(const std::string& address);
};

}  // namespace qx
