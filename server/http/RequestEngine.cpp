#include "http/RequestEngine.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace qxs::http {
namespace {

// A stream over one finished request; what httplib writes is collected for the loop.
class MemoryStream : public httplib::Stream {
  public:
    MemoryStream(const std::string& input, std::string remoteAddress, int remotePort)
        : input_(input), remoteAddress_(std::move(remoteAddress)), remotePort_(remotePort) {}

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* ptr, size_t size) override {
        const size_t count = std::min(size, input_.size() - position_);
        std::memcpy(ptr, input_.data() + position_, count);
        position_ += count;
        return static_cast<ssize_t>(count);
    }
    ssize_t write(const char* ptr, size_t size) override {
        output.append(ptr, size);
        return static_cast<ssize_t>(size);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = remoteAddress_;
        port = remotePort_;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip.clear();
        port = 0;
    }
    socket_t socket() const override { return INVALID_SOCKET; }

    std::string output;

  private:
    const std::string& input_;
    size_t position_ = 0;
    std::string remoteAddress_;
    int remotePort_;
};

}  // namespace

// httplib writes a content provider's body (the web site's precompressed files)
// only while the server is not shutting down, which it judges by its listening
// socket. The engine listens nowhere, so it holds a placeholder descriptor there.
RequestEngine::RequestEngine() { svr_sock_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC); }

RequestEngine::~RequestEngine() {
    const socket_t placeholder = svr_sock_.exchange(INVALID_SOCKET);
    if (placeholder != INVALID_SOCKET) ::close(placeholder);
}

RequestEngine::Exchange RequestEngine::Answer(const std::string& request,
                                              const std::string& remoteAddress, int remotePort,
                                              bool lastOnConnection) {
    MemoryStream stream(request, remoteAddress, remotePort);
    Exchange exchange;
    const bool answered =
        process_request(stream, lastOnConnection, exchange.closeAfter, [](httplib::Request&) {});
    if (!answered) exchange.closeAfter = true;
    exchange.response = std::move(stream.output);
    return exchange;
}

}  // namespace qxs::http
