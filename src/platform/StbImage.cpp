// The one translation unit that compiles stb_image: PNG only, from memory only.
#define STB_IMAGE_IMPLEMENTATION
// The engine compiles its own stb_image for sprites; this hardened copy stays
// private to this file so the two never clash at link time.
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_FAILURE_STRINGS
// Pictures of the game are small; refusing huge ones keeps a bad file from
// asking for gigabytes.
#define STBI_MAX_DIMENSIONS 8192
#include <stb_image.h>

#include <climits>
#include <cstdint>
#include <string>

#include "platform/Image.h"

namespace platform {

namespace {

// Decoded pictures above this many pixels are refused (64 MiB of RGBA).
constexpr std::uint64_t kMaxPixels = 4096ull * 4096ull;

std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
    auto byte = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i]));
    };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

// stb_image sizes its buffers from the chunk lengths and the header before it
// reads the data, so a few bytes claiming a gigabyte would be allocated first.
// Every chunk must fit inside the file, and the picture must be of sane size.
// An empty IDAT chunk before any data makes stb_image copy zero bytes into its
// still-null buffer, which is undefined behaviour; encoders never write one.
bool PngLayoutIsSane(std::string_view bytes) {
    constexpr std::size_t kSignature = 8, kChunkOverhead = 12;
    if (bytes.size() < kSignature + kChunkOverhead + 13) return false;
    if (bytes.substr(12, 4) != "IHDR") return false;
    std::uint64_t pixels =
        static_cast<std::uint64_t>(BigEndian32(bytes, 16)) * BigEndian32(bytes, 20);
    if (pixels == 0 || pixels > kMaxPixels) return false;
    for (std::size_t at = kSignature; at < bytes.size();) {
        if (bytes.size() - at < kChunkOverhead) return false;
        std::uint64_t length = BigEndian32(bytes, at);
        if (length > bytes.size() - at - kChunkOverhead) return false;
        if (bytes.substr(at + 4, 4) == "IEND") return true;
        if (bytes.substr(at + 4, 4) == "IDAT" && length == 0) return false;
        at += kChunkOverhead + static_cast<std::size_t>(length);
    }
    return false;
}

}  // namespace

std::optional<Image> DecodePng(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > INT_MAX) return std::nullopt;
    if (!PngLayoutIsSane(bytes)) return std::nullopt;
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
