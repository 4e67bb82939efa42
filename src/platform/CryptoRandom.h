#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// Cryptographically strong random bytes.
class CryptoRandom {
  public:
    virtual ~CryptoRandom() = default;
    virtual std::vector<std::uint8_t> Bytes(std::size_t count) = 0;
};

}  // namespace platform
