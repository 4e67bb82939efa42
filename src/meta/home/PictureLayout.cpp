/*
 * Turns a picture's layout text into cells, and works out how its blocks look and when new ones
 * pop in. Read cuts the text into colour groups and entries and hands the entries to one Builder,
 * whose sets of taken cells and orders span the whole text. Each entry handed over becomes a cell
 * or an error line, so bad input thins the picture without stopping the read. The look and pop-in
 * helpers work from puzzle orders alone and keep no state.
 */
#include "meta/home/PictureLayout.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>
#include <set>


namespace qx {
namespace {

// Empty pieces are kept: "a//b" gives "a", "" and "b", and an empty text gives one empty piece, so
// callers skip the empty ones themselves.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string::npos) end = text.size();
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// A whole decimal number in int range, spaces around allowed; nothing otherwise.
std::optional<int> ReadInt(const std::string& text) {
    size_t first = text.find_first_not_of(' ');
    size_t last = text.find_last_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    const std::string digits = text.substr(first, last - first + 1);
    // strtoll sets errno only on failure, so a value left by an earlier call has to be cleared
    // first.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(digits.c_str(), &end, 10);
    // The whole piece must be consumed: "1 2" stops at the space and gives nothing.
    if (errno != 0 || end == digits.c_str() || *end != '\0' || value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

class Builder {
  public:
    Builder(PictureLayout& layout, int cellCount) : layout_(layout), cellCount_(cellCount) {}

    // The first check that fails names the error. The cell is marked as taken before the order is
    // checked, so a block refused for a repeated order still holds its cell against later ones.
    void Add(int colour, std::optional<int> readPosition, int order) {
        if (!readPosition) {
            Refuse(order, -1, "has no readable cell");
            return;
        }
        const int position = *readPosition;
        if (position < 0 || position >= cellCount_) {
            Refuse(order, position, "outside the grid of " + std::to_string(cellCount_) + " cells");
        } else if (order < 1) {
            Refuse(order, position, "has no puzzle order");
        } else if (!taken_.insert(position).second) {
            Refuse(order, position, "shares its cell with an earlier block");
        } else if (!orders_.insert(order).second) {
            Refuse(order, position, "repeats an order");
        } else {
            layout_.cells.push_back({order, position, ColourOf(colour)});
        }
    }

  private:
    void Refuse(int order, int position, const std::string& why) {
        layout_.errors.push_back("picture block " + std::to_string(order) + " at cell " +
                                 std::to_string(position) + " " + why);
    }

    PictureLayout& layout_;
    int cellCount_;
    std::set<int> taken_;
    std::set<int> orders_;
};

}  // namespace

// Every entry of the text is accounted for: a number that does not read is an
// error of its block, not a block on cell 0.
PictureLayout PictureLayout::Read(const std::string& text, int scheduleNo, int cellCount) {
    PictureLayout layout;
    Builder builder(layout, cellCount);
    const bool newForm = scheduleNo > 2;
    int order = 0;  // the old form numbers its blocks in the order of the text
    for (const std::string& group : Split(text, '/')) {
        if (group.empty()) continue;
        const size_t colon = group.find(':');
        const auto colour = colon == std::string::npos ? std::nullopt : ReadInt(group.substr(0, colon));
        if (!colour) {
            layout.errors.push_back("picture group \"" + group.substr(0, 40) + "\" has no colour");
            continue;
        }
        for (const std::string& entry : Split(group.substr(colon + 1), ',')) {
            if (entry.empty()) continue;
            if (!newForm) {
                // The number is used up even when the entry is refused, so later blocks keep
                // theirs: in "255:3,x,5" cell 5 still gets order 3.
                builder.Add(*colour, ReadInt(entry), ++order);
                continue;
            }
            // The last '-' splits, so that a negative position still reads.
            const size_t dash = entry.rfind('-');
            // A lone leading dash is a sign with no order behind it, so "-5" is refused here,
            // while "-5-3" reads as position -5, order 3 and fails the range check in Add.
            if (dash == std::string::npos || dash == 0) {
                builder.Add(*colour, std::nullopt, 0);
                continue;
            }
            // An order that does not read becomes 0, which Add refuses.
            builder.Add(*colour, ReadInt(entry.substr(0, dash)), ReadInt(entry.substr(dash + 1)).value_or(0));
        }
    }
    return layout;
}

// The pointer leads into cells, so it is good only while that vector is unchanged.
const PictureCell* PictureLayout::Find(int order) const {
    for (const PictureCell& cell : cells)
        if (cell.order == order) return &cell;
    return nullptr;
}

BlockLook LookOf(int order, int placePuzzleLevel) {
    if (order == placePuzzleLevel) return BlockLook::Next;
    return order < placePuzzleLevel ? BlockLook::Coloured : BlockLook::Ahead;
}

engine::Color ColourOf(int rgb) {
    auto byte = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255.0f; };
    return {byte(16), byte(8), byte(0), 1};
}

// With orders 4, 5, 6 and 5 puzzles, 4 pops at 0 s and 5 at 0.15 s, then 6 sets pastTheEnd and
// endDelay is 0.3 s. Orders after the first one past the end are dropped.
NewBlocksPlan NewBlocksPlan::Make(const std::vector<int>& orders, int puzzleCount) {
    NewBlocksPlan plan;
    float delay = 0;
    for (int order : orders) {
        if (order > puzzleCount) {
            plan.pastTheEnd = true;
            break;
        }
        plan.pops.push_back({order, delay});
        delay += kStep;
    }
    plan.endDelay = delay;
    return plan;
}

}  // namespace qx
