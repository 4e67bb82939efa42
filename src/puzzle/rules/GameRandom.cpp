/*
 * Draws a game's seeded integers and sets up its separate streams; a replay meets the same pieces
 * only while the number and order of draws stay the same.
 */
#include "puzzle/rules/GameRandom.h"

namespace qx {

// Takes eight bytes per draw, but none when max <= min. The span is 64-bit because
// INT_MIN..INT_MAX would overflow int. Range(0, 9) with word 27 gives 27 % 10 = 7.
int GameRandom::Range(int min, int max) {
    if (max <= min) return min;
    unsigned char bytes[8];
    source_.FillBytes(bytes, sizeof bytes);
    uint64_t word = 0;
    for (unsigned char b : bytes) word = word << 8 | b;
    const uint64_t span = static_cast<uint64_t>(int64_t{max} - min) + 1;
    return static_cast<int>(min + static_cast<int64_t>(word % span));
}

GameStreams::GameStreams(uint64_t seed)
    : generator(std::make_shared<SeededRandomSource>(seed)),
      paint(std::make_shared<GameRandom>(seed ^ 0x5041494E54000001ull)),
      rules(std::make_shared<GameRandom>(seed ^ 0x52554C4553000002ull)) {}

// Copying the struct would only share the pointers, so each source is cloned.
GameStreams GameStreams::Fork() const {
    GameStreams copy(0);
    copy.generator = std::make_shared<SeededRandomSource>(*generator);
    copy.paint = std::make_shared<GameRandom>(*paint);
    copy.rules = std::make_shared<GameRandom>(*rules);
    return copy;
}

}  // namespace qx
