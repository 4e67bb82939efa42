/*
 * Logs failed requests with the address cut at its first "?"; without one, npos keeps it whole.
 */
#include "net/RequestLog.h"

#include "core/Log.h"

namespace qx {

void RequestLog::SendError(const std::string& address, const std::string& error) {
    engine::Log::Error("Error While Sending:" + WithoutQuery(address) + " / " + error);
}

std::string RequestLog::WithoutQuery(const std::string& address) {
    return address.substr(0, address.find('?'));
}

}  // namespace qx
