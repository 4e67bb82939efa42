#include "platform/native/NativeRandom.h"

#include <unistd.h>

#include <algorithm>
#include <random>

namespace platform {

std::vector<std::uint8_t> NativeRandom::Bytes(std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    constexpr std::size_t kMaxChunk = 256;  // getentropy's limit per call
    for (std::size_t done = 0; done < count;) {
        std::size_t chunk = std::min(kMaxChunk, count - done);
        if (::getentropy(bytes.data() + done, chunk) != 0) {
            // Never hand out zeros silently: fall back to the library's device.
            std::random_device device;
            for (std::size_t i = done; i < count; ++i) {
                bytes[i] = static_cast<std::uint8_t>(device());
            }
            break;
        }
        done += chunk;
    }
    return bytes;
}

}  // namespace platform
