#pragma once

#include <string>

namespace qxs {

// Other players' ranking entries carry a keyed hash of their user id instead of the id:
// stable for one server secret, useless to anyone else.
class Pseudonym {
  public:
    static constexpr const char* kPrefix = "p_";
    // New users may not take an id that could be read as someone's pseudonym.
    static bool LooksLikeOne(const std::string& id) { return id.rfind(kPrefix, 0) == 0; }

    // `secret` is at least 32 bytes of the server's own random key.
    explicit Pseudonym(std::string secret);
    std::string For(const std::string& userId) const;

  private:
    std::string secret_;
};

}  // namespace qxs
