#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

namespace qx {

// The code a clip's file name gives: the whole number before the first "_"
// ("22000004_put" -> 22000004); nullopt when that part is not a number.
std::optional<int> ClipCodeOf(const std::string& name);

// Clips by code, in the order given; a code that occurs twice keeps the later
// clip and logs a warning naming both files.
std::map<int, std::shared_ptr<engine::AudioClip>> BuildClipTable(
    const std::vector<std::shared_ptr<engine::AudioClip>>& clips);

}  // namespace qx
