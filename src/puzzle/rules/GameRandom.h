#pragma once

#include <cstdint>
#include <memory>

#include "puzzle/generator/RandomSource.h"

namespace qx {

// Uniform integers from a SplitMix64 stream, mapped by plain integer
// arithmetic so that every platform (native, WebAssembly, the server) draws
// the same numbers from the same seed; the standard distributions promise no
// such thing across libraries.
class GameRandom {
  public:
    explicit GameRandom(uint64_t seed) : source_(seed) {}
    // min..max, both included; min when max < min.
    int Range(int min, int max);

  private:
    SeededRandomSource source_;
};

// The three random streams of a seeded game: the generator's bytes, the
// painting of offered pieces (colours, targets) and the rules' own draws
// (coin rewards, the continue chance). Separate streams keep each sequence
// independent of how the others interleave in time.
struct GameStreams {
    explicit GameStreams(uint64_t seed);
    // Streams of their own that go on from where these stand.
    GameStreams Fork() const;
    std::shared_ptr<SeededRandomSource> generator;
    std::shared_ptr<GameRandom> paint;
    std::shared_ptr<GameRandom> rules;
};

}  // namespace qx
