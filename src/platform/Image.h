#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

// A decoded picture: rows from the top, four bytes (red, green, blue, alpha) a pixel.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// Decodes PNG bytes; nothing for anything that is not a readable PNG.
std::optional<Image> DecodePng(std::string_view bytes);

// Inflates raw deflate data (no zlib header) whose decoded size is known.
// Nothing when the data is broken or does not decode to exactly that size.
std::optional<std::vector<std::uint8_t>> InflateRaw(std::string_view deflated,
                                                    std::size_t expectedSize);

}  // namespace platform
