#pragma once

#include <map>
#include <string>
#include <vector>

namespace qxs::content {

constexpr int kPictureWidth = 11;

struct Picture {
    std::string layout;  // the new picture layout form: "colour:position-order,.../..."
    int blocks = 0;
};

// Pixel rows of at most 11 characters ("." is no block) and a palette from character to
// "#RRGGBB". Blocks are numbered in reading order (top row first, left to right), so the
// picture fills in from the top as the place's puzzles are cleared. Groups follow the
// palette colours in order of first use. Throws std::invalid_argument.
Picture BuildPicture(const std::map<char, std::string>& palette,
                     const std::vector<std::string>& rows);

}  // namespace qxs::content
