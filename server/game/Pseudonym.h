#pragma once

#include <string>

namespace qxs {

// The user id is the protocol's only credential, so other players' ranking entries carry
// a keyed hash of it instead: stable for one server secret, useless to anyone else.
class Pseudonym {
  public:
    // `secret` is at least 32 bytes of the server's own random key.
    explicit Pseudonym(std::string secret);
    std::string For(const std::string& userId) const;

  private:
    std::string secret_;
};

}  // namespace qxs
