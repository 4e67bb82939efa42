#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace qx {

// Server addresses and endpoint paths are kept out of the binary's plain
// strings: each character is combined by exclusive-or with the key character at
// the same index (modulo the key's length). `DataProcesser::StartSomething`
// undoes it just before a request is built.
inline constexpr std::string_view kScrambleKey = "QxBlock!Puzzle#2024";

constexpr char ScrambleChar(char clear, std::size_t index) {
    return static_cast<char>(clear ^ kScrambleKey[index % kScrambleKey.size()]);
}

// A text scrambled while compiling; only the scrambled bytes reach the binary.
template <std::size_t N>
struct ScrambledText {
    std::array<char, N - 1> bytes{};

    consteval ScrambledText(const char (&clear)[N]) {
        for (std::size_t i = 0; i + 1 < N; ++i) bytes[i] = ScrambleChar(clear[i], i);
    }
    std::string str() const { return std::string(bytes.data(), bytes.size()); }
};

// The same at run time, for addresses chosen at start-up (--server).
inline std::string Scramble(std::string_view clear) {
    std::string out(clear);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = ScrambleChar(out[i], i);
    return out;
}

}  // namespace qx
