#include "http/Envelope.h"

namespace qxs::http {

json Envelope(const json& data) {
    return {{"resultCode", "0"}, {"resultMsg", "정상처리"}, {"resultData", data}};
}

json ErrorEnvelope(int status, const std::string& message, const json& data) {
    return {{"resultCode", std::to_string(status)}, {"resultMsg", message}, {"resultData", data}};
}

}  // namespace qxs::http
