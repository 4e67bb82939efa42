/*
 * Turns a list of loaded clips into a lookup by the number that starts each name. Null clips and
 * names without a usable number are skipped silently.
 */
#include "sound/ClipTable.h"

#include <cctype>

#include "audio/Audio.h"
#include "core/Log.h"

namespace qx {

std::optional<int> ClipCodeOf(const std::string& name) {
    // Without a "_" find gives npos, so the whole name is taken.
    const std::string head = name.substr(0, name.find('_'));
    // Nine digits at most keep stoi within int: 999999999 fits, while ten digits might not.
    if (head.empty() || head.size() > 9) return std::nullopt;
    for (char c : head)
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    return std::stoi(head);
}

std::map<int, std::shared_ptr<engine::AudioClip>> BuildClipTable(
    const std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
    std::map<int, std::shared_ptr<engine::AudioClip>> table;
    for (const auto& clip : clips) {
        if (!clip) continue;
        const auto code = ClipCodeOf(clip->name());
        if (!code) continue;
        auto [it, added] = table.emplace(*code, clip);
        if (!added) {
            engine::Log::Warning("Two sound clips share the code " + std::to_string(*code) + ": " +
                                 it->second->name() + " is replaced by " + clip->name());
            // emplace leaves an existing entry untouched, so the later clip is assigned by hand.
            it->second = clip;
        }
    }
    return table;
}

}  // namespace qx
