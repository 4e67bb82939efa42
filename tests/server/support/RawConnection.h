#pragma once

#include <string>

namespace qxs::testing {

// A TCP connection to the server that sends exactly the bytes a test gives, from a chosen
// loopback address (all of 127.0.0.0/8 reaches the server, so tests can play many clients).
class RawConnection {
  public:
    RawConnection(int port, const std::string& fromAddress = "127.0.0.1");
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    RawConnection(RawConnection&& other) noexcept;

    bool connected() const { return fd_ >= 0; }
    // False once the server has closed or reset the connection.
    bool Send(const std::string& bytes);
    // Everything the server sends until it closes or `timeoutMs` pass without a byte.
    std::string ReadAll(int timeoutMs);
    // Whether the server has sent something (or closed) by now, without waiting.
    bool HasAnswer() const;

  private:
    int fd_ = -1;
};

// The status of the first answer in `response`, 0 when there is none.
int StatusOf(const std::string& response);

}  // namespace qxs::testing
