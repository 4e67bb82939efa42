#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace qx {

// Where the generator's random bytes come from. The game uses the platform's
// cryptographic source; tests and simulations use a seeded one so that the
// same seed gives the same pieces.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual void FillBytes(unsigned char* out, std::size_t count) = 0;
};

// The operating system's (or the browser's) cryptographically strong source.
class CryptoRandomSource final : public RandomSource {
  public:
    void FillBytes(unsigned char* out, std::size_t count) override;
};

// A deterministic byte stream (SplitMix64) for tests and simulations.
class SeededRandomSource final : public RandomSource {
  public:
    explicit SeededRandomSource(uint64_t seed) : state_(seed) {}
    void FillBytes(unsigned char* out, std::size_t count) override;

  private:
    uint64_t Next();
    uint64_t state_;
};

std::shared_ptr<RandomSource> MakeCryptoRandomSource();

// startNum .. endNum - 1 from four random bytes read as a little-endian
// signed integer b: startNum + |b rem (endNum - startNum)|. A range of one
// value or less answers -1.
int GetRandomNum(RandomSource& source, int startNum, int endNum);

}  // namespace qx
