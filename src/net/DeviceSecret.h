#pragma once

#include <string>

#include "platform/http/HttpClient.h"

namespace qx {

// The secret the server issues to this device with its new user record and with every
// cloud login. Every request carries it in a header (never in the query, which lands
// in logs); it is kept in the data folder beside the user record, written whole.
class DeviceSecret {
  public:
    static constexpr const char* HEADER = "X-Qx-Device-Secret";

    // "/DeviceSecret.txt" in the data folder.
    static std::string Path();
    // The secret ("" before the server issued one).
    static const std::string& Current();
    // Keeps a newly issued secret in memory and in the data folder.
    static void Adopt(const std::string& secret);

    static void AddTo(platform::HttpRequest& request);
    // Adopts the secret an answer carries, if it carries one.
    static void TakeFrom(const platform::HttpResponse& response);

    static void ResetForTest();
};

}  // namespace qx
