/*
 * Turns a drawing of palette characters into layout text, with one group of blocks per character.
 * A single pass over the rows numbers the blocks and collects each group's entries; a second pass
 * joins the groups and puts the colour in front as a decimal number.
 */
#include "content/PictureLayout.h"

#include <stdexcept>

namespace qxs::content {
namespace {

int ParseColour(const std::string& text) {
    if (text.size() != 7 || text[0] != '#')
        throw std::invalid_argument("palette colours are written #RRGGBB");
    int value = 0;
    for (size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else
            throw std::invalid_argument("palette colours are written #RRGGBB");
        // Each hex digit shifts the value by four bits, so "#FF8000" ends as 16744448.
        value = value * 16 + digit;
    }
    return value;
}

}  // namespace

Picture BuildPicture(const std::map<char, std::string>& palette,
                     const std::vector<std::string>& rows) {
    if (rows.empty() || rows.size() > kPictureWidth)
        throw std::invalid_argument("picture must have 1 to 11 rows");
    std::vector<char> groupOrder;
    std::map<char, std::string> groups;
    int order = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].size() > kPictureWidth)
            throw std::invalid_argument("picture rows are at most 11 characters");
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const char key = rows[r][c];
            if (key == '.') continue;
            if (!palette.count(key))
                throw std::invalid_argument(std::string("picture uses '") + key +
                                            "' which the palette does not define");
            // Must come before groups[key] below, which creates the entry and would make every
            // character look already seen.
            if (!groups.count(key)) groupOrder.push_back(key);
            std::string& entries = groups[key];
            if (!entries.empty()) entries += ',';
            // Positions use the full width of 11 even when a row is shorter: the third block, in
            // the second row and third column, gives "13-3".
            entries += std::to_string(r * kPictureWidth + c) + "-" + std::to_string(++order);
        }
    }
    Picture picture;
    picture.blocks = order;
    // The separate order list is needed because the map would walk its groups by character value.
    for (char key : groupOrder) {
        if (!picture.layout.empty()) picture.layout += '/';
        picture.layout += std::to_string(ParseColour(palette.at(key))) + ":" + groups[key];
    }
    return picture;
}

}  // namespace qxs::content
