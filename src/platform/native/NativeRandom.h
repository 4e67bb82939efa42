#pragma once

#include "platform/CryptoRandom.h"

namespace platform {

// The operating system's random source (getentropy; the browser's crypto on the web).
class NativeRandom : public CryptoRandom {
  public:
    std::vector<std::uint8_t> Bytes(std::size_t count) override;
};

}  // namespace platform
