#pragma once

#include <httplib.h>

#include <string>

namespace qxs::http {

// httplib's routing and answering, fed with a request that has already arrived whole:
// the connection loop reads and checks the bytes, a worker only runs this.
class RequestEngine : public httplib::Server {
  public:
    RequestEngine();
    ~RequestEngine() override;

    struct Exchange {
        std::string response;
        bool closeAfter = false;
    };
    // `request` holds exactly one request; `lastOnConnection` asks for "Connection: close".
    Exchange Answer(const std::string& request, const std::string& remoteAddress, int remotePort,
                    bool lastOnConnection);
};

}  // namespace qxs::http
