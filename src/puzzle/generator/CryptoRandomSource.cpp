// The platform's source lives apart from the seeded one: it logs through the
// engine, and the rules core that the server links needs no engine.
#include <unistd.h>

#include <algorithm>
#include <random>

#include "core/Log.h"
#include "puzzle/generator/RandomSource.h"

namespace qx {

void CryptoRandomSource::FillBytes(unsigned char* out, std::size_t count) {
    // getentropy serves at most 256 bytes a call; on the web it draws from
    // crypto.getRandomValues.
    constexpr std::size_t kMaxChunk = 256;
    while (count > 0) {
        const std::size_t chunk = std::min(count, kMaxChunk);
        if (getentropy(out, chunk) != 0) {
            engine::Log::Warning("getentropy failed; using std::random_device");
            std::random_device device;
            for (std::size_t i = 0; i < chunk; ++i) out[i] = static_cast<unsigned char>(device());
        }
        out += chunk;
        count -= chunk;
    }
}

std::shared_ptr<RandomSource> MakeCryptoRandomSource() {
    return std::make_shared<CryptoRandomSource>();
}

}  // namespace qx
