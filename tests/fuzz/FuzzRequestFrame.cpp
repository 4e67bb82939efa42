// Bytes as a client sends them: where the request ends and what is refused, then the
// whole request through httplib's parsing and routing as the server runs it.
#include <cstdlib>
#include <string>

#include "http/RequestEngine.h"
#include "http/RequestFrame.h"

using qxs::http::RequestFrame;

namespace {

qxs::http::RequestEngine& Engine() {
    static qxs::http::RequestEngine* engine = [] {
        auto* e = new qxs::http::RequestEngine();
        e->set_payload_max_length(RequestFrame::kMaxBodyBytes);
        e->Get("/v1/qx/current-time", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("\"now\"", "application/json");
        });
        e->Post("/v1/qx/save-user-info", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.body, "application/json");
        });
        return e;
    }();
    return *engine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const RequestFrame frame = RequestFrame::Scan(bytes);
    switch (frame.state) {
        case RequestFrame::State::Incomplete:
            // Waiting for more is only right while the head could still end within its cap.
            if (bytes.find("\r\n\r\n") == std::string::npos && size > RequestFrame::kMaxHeadBytes)
                std::abort();
            return 0;
        case RequestFrame::State::Refused:
            if (frame.status < 400 || frame.status > 431) std::abort();
            return 0;
        case RequestFrame::State::Complete:
            break;
    }
    if (frame.length > size || frame.length > RequestFrame::kMaxHeadBytes + RequestFrame::kMaxBodyBytes)
        std::abort();
    const auto exchange = Engine().Answer(bytes.substr(0, frame.length), "127.0.0.1", 1, false);
    if (!exchange.response.empty() && exchange.response.rfind("HTTP/1.1 ", 0) != 0) std::abort();
    return 0;
}
