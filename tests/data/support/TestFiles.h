#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qx::testing {

// One entry of an archive built for a test.
struct ZipItem {
    std::string name;
    std::string content;
    bool deflate = true;
    bool symlink = false;  // marked as a Unix link in the external attributes
};

// A zip archive with the given entries, in order.
std::string MakeZip(const std::vector<ZipItem>& items);

// A PNG of the given size filled with one colour.
std::string MakePng(int width, int height, std::uint32_t rgba = 0xFF0000FF);

}  // namespace qx::testing
