// Downloaded pictures decoded through stb_image.
#include "FuzzSupport.h"
#include "platform/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto image = platform::DecodePng(qx::fuzz::Text(data, size));
    // Four bytes a pixel: 2 by 3 needs 24. The cast makes the whole product a size_t, not an int.
    if (image && image->rgba.size() != static_cast<std::size_t>(image->width) * image->height * 4) {
        __builtin_trap();
    }
    return 0;
}
