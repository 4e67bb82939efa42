// The one translation unit that compiles stb_image: PNG only, from memory only.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_FAILURE_STRINGS
// Pictures of the game are small; refusing huge ones keeps a bad file from
// asking for gigabytes.
#define STBI_MAX_DIMENSIONS 8192
#include <stb_image.h>

#include <climits>
#include <string>

#include "platform/Image.h"

namespace platform {

std::optional<Image> DecodePng(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > INT_MAX) return std::nullopt;
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels =
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                              static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!pixels) return std::nullopt;
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return image;
}

std::optional<std::vector<std::uint8_t>> InflateRaw(std::string_view deflated,
                                                    std::size_t expectedSize) {
    if (deflated.size() > INT_MAX - 16 || expectedSize >= INT_MAX) return std::nullopt;
    // stb's bit reader may look a few bytes past the final block and fails when
    // the stream ends exactly at the buffer's end; zero padding gives it room
    // without changing what the stream decodes to.
    constexpr std::size_t kPadding = 8;
    std::string input(deflated);
    input.append(kPadding, '\0');
    // One spare byte tells "exactly this size" apart from "more than this".
    std::vector<std::uint8_t> out(expectedSize + 1);
    int length = stbi_zlib_decode_noheader_buffer(reinterpret_cast<char*>(out.data()),
                                                  static_cast<int>(out.size()), input.data(),
                                                  static_cast<int>(input.size()));
    if (length < 0 || static_cast<std::size_t>(length) != expectedSize) return std::nullopt;
    out.resize(expectedSize);
    return out;
}

}  // namespace platform
