#include "meta/home/PictureLayout.h"

#include <set>

#include "data/DataProcesser.h"

namespace qx {
namespace {

class Builder {
  public:
    Builder(PictureLayout& layout, int cellCount) : layout_(layout), cellCount_(cellCount) {}

    void Add(int colour, int position, int order) {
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

PictureLayout PictureLayout::Read(const std::string& text, int scheduleNo, int cellCount) {
    PictureLayout layout;
    Builder builder(layout, cellCount);
    if (scheduleNo > 2) {
        for (const PictureBlock& block : DataProcesser::Get_pictureInfo_fromString_new(text))
            builder.Add(block.group, block.a, block.b);
        return layout;
    }
    // The old form numbers its blocks in the order of the text, which the
    // parser's map does not keep: walk the groups as they are written.
    int order = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('/', start);
        if (end == std::string::npos) end = text.size();
        const std::string group = text.substr(start, end - start);
        start = end + 1;
        if (group.empty()) continue;
        for (const auto& [colour, positions] : DataProcesser::Get_pictureInfo_fromString(group))
            for (int position : positions) builder.Add(colour, position, ++order);
    }
    return layout;
}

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
