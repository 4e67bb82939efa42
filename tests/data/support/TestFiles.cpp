/*
 * Builds zip archives and single-colour PNG images in memory, so tests need no binary files on
 * disk. MakeZip writes two streams side by side, local headers with their data and the central
 * directory, then joins them and adds the end record. The small Put helpers fix the byte order,
 * and stb_image_write does the compression and the PNG encoding. The macro has to be defined
 * before the stb header is included, or the function bodies would not be compiled here.
 */
#define STB_IMAGE_WRITE_IMPLEMENTATION
// Private to this file: the engine library links its own copy of the writer.
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

#include "TestFiles.h"

#include <cstdlib>

#include "platform/ZipReader.h"

namespace qx::testing {

namespace {

// Writes the low byte first on any host, as zip requires, and ignores bits above the sixteenth.
// The signature 0x04034b50 therefore starts with the bytes 50 4B, "PK".
void Put16(std::string& out, std::uint32_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

void Put32(std::string& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// Zip method 8 stores a bare deflate stream, while stb produces one wrapped in the zlib format.
std::string RawDeflate(const std::string& data) {
    int length = 0;
    unsigned char* zlib =
        stbi_zlib_compress(reinterpret_cast<unsigned char*>(const_cast<char*>(data.data())),
                           static_cast<int>(data.size()), &length, 8);
    // Drop the two-byte zlib header and the four-byte checksum trailer.
    std::string raw(reinterpret_cast<char*>(zlib) + 2, static_cast<std::size_t>(length - 6));
    // The stb buffer comes from malloc, so it is freed here after its bytes have been copied.
    std::free(zlib);
    return raw;
}

}  // namespace

std::string MakeZip(const std::vector<ZipItem>& items) {
    std::string body, directory;
    for (const auto& item : items) {
        std::string stored = item.deflate ? RawDeflate(item.content) : item.content;
        std::uint16_t method = item.deflate ? 8 : 0;
        // The checksum covers the original content even when the stored bytes are compressed.
        std::uint32_t crc = platform::Crc32(item.content.data(), item.content.size());
        // Taken before the header is appended, so it is the position of this entry's local header.
        // It stays valid in the final archive because body comes first.
        auto offset = static_cast<std::uint32_t>(body.size());

        Put32(body, 0x04034b50);
        Put16(body, 20);
        Put16(body, 0);
        Put16(body, method);
        Put32(body, 0);  // time and date
        Put32(body, crc);
        Put32(body, static_cast<std::uint32_t>(stored.size()));
        Put32(body, static_cast<std::uint32_t>(item.content.size()));
        Put16(body, static_cast<std::uint32_t>(item.name.size()));
        Put16(body, 0);
        body += item.name + stored;

        Put32(directory, 0x02014b50);
        Put16(directory, (3 << 8) | 20);  // made by Unix
        Put16(directory, 20);
        Put16(directory, 0);
        Put16(directory, method);
        Put32(directory, 0);
        Put32(directory, crc);
        Put32(directory, static_cast<std::uint32_t>(stored.size()));
        Put32(directory, static_cast<std::uint32_t>(item.content.size()));
        Put16(directory, static_cast<std::uint32_t>(item.name.size()));
        Put16(directory, 0);
        Put16(directory, 0);
        Put16(directory, 0);
        Put16(directory, 0);
        // The upper 16 bits carry the Unix file mode: a symbolic link or a regular file. For a
        // link, the content is the path it points to.
        Put32(directory, (item.symlink ? 0120777u : 0100644u) << 16);
        Put32(directory, offset);
        directory += item.name;
    }
    std::string zip = body + directory;
    Put32(zip, 0x06054b50);
    Put16(zip, 0);
    Put16(zip, 0);
    // The entry count is written twice, for this disk and for the whole archive, which are the
    // same in a single-part zip.
    Put16(zip, static_cast<std::uint32_t>(items.size()));
    Put16(zip, static_cast<std::uint32_t>(items.size()));
    Put32(zip, static_cast<std::uint32_t>(directory.size()));
    // The directory starts right after body, so the size of body is its offset.
    Put32(zip, static_cast<std::uint32_t>(body.size()));
    Put16(zip, 0);
    return zip;
}

std::string MakePng(int width, int height, std::uint32_t rgba) {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // Red is in the highest byte and alpha in the lowest, so 0xFF0000FF is opaque red.
        pixels[i] = static_cast<unsigned char>(rgba >> 24);
        pixels[i + 1] = static_cast<unsigned char>(rgba >> 16);
        pixels[i + 2] = static_cast<unsigned char>(rgba >> 8);
        pixels[i + 3] = static_cast<unsigned char>(rgba);
    }
    int length = 0;
    unsigned char* png = stbi_write_png_to_mem(pixels.data(), width * 4, width, height, 4, &length);
    std::string bytes(reinterpret_cast<char*>(png), static_cast<std::size_t>(length));
    std::free(png);
    return bytes;
}

}  // namespace qx::testing
