/*
 * Writes four-channel pixels through stb, refusing empty sizes and null pixels before a file is
 * opened.
 */
#include "render/PngWriter.h"

#include "stb_image_write.h"

namespace engine {

bool WritePng(const std::string& file, int width, int height, const std::uint8_t* rgba,
              int stride) {
    if (width <= 0 || height <= 0 || !rgba) return false;
    return stbi_write_png(file.c_str(), width, height, 4, rgba, stride) != 0;
}

}  // namespace engine
