#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace qxs::store {

// The best rank that can carry a reward; the client shows the top 100.
inline constexpr int kRewardedRanks = 100;

// A ranked player's equipped items as the ranking queries list them: "3,17,205".
inline std::vector<int> SplitItems(const std::string& text) {
    std::vector<int> items;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ','))
        if (!part.empty()) items.push_back(std::stoi(part));
    return items;
}

}  // namespace qxs::store
