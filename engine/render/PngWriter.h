#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Writes RGBA8 pixels (rows top to bottom, `stride` bytes apart) as a PNG file.
bool WritePng(const std::string& file, int width, int height, const std::uint8_t* rgba, int stride);

}  // namespace engine
