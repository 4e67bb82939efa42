/*
 * Answers a ranking request by joining JSON texts that are already serialised. EnvelopeFor takes
 * the list from Current and puts the caller's own entry into a copy of its text, or fetches the
 * caller's profile separately when the list lacks it. Current calls Build when the period or the
 * storage's version differs from the kept list. A stored list is not changed again, so requests
 * can go on reading an old one while its successor takes its place.
 */
#include "http/RankAnswer.h"

#include <unordered_map>

#include "http/Envelope.h"

namespace qxs::http {

std::string RankAnswer::EnvelopeFor(const std::string& userId, int64_t periodId) {
    const auto list = Current(periodId);
    std::string mine;
    std::string top;
    for (size_t i = 0; i < list->entries.size(); ++i) {
        const store::RankEntry& entry = list->entries[i].entry;
        if (entry.userId != userId) continue;
        // The caller's own entry carries the real id, in the list and beside it.
        mine = WireText(s_.ProfileWire(entry.rank, userId, entry.nickname, entry.score,
                                       entry.equippedItems));
        top = ListWithOwnEntry(*list, i, mine);
        break;
    }
    if (mine.empty()) {
        mine = WireText(s_.OwnProfile(userId, periodId));
        top = list->text;
    }
    // Both parts are complete JSON already and go in unescaped, so raw text must not be joined in
    // here.
    return EnvelopeText(R"({"myRanking":)" + mine + R"(,"topScore":)" + top + "}");
}

std::shared_ptr<const RankAnswer::TopList> RankAnswer::Current(int64_t periodId) {
    // Read before the list is built: a change committed meanwhile moves it on again.
    const uint64_t version = s_.storage.ListedRanksVersion();
    const auto fresh = [&](const std::shared_ptr<const TopList>& list) {
        return list && list->periodId == periodId && list->version == version;
    };
    std::shared_ptr<const TopList> list;
    {
        std::lock_guard lock(listMutex_);
        // Copying the pointer is all that needs the lock: the copy keeps the list alive even if
        // another request replaces list_ straight afterwards.
        list = list_;
    }
    if (fresh(list)) return list;
    std::lock_guard building(buildMutex_);
    {
        std::lock_guard lock(listMutex_);
        list = list_;
    }
    // Looks again because the list may have been rebuilt during the wait for buildMutex_. If ten
    // requests find the same version outdated, one builds and the other nine can return here.
    if (fresh(list)) return list;
    // Runs without listMutex_, so the storage query does not hold up requests that only copy the
    // pointer. The outdated list is still held by `list` and lends its pseudonyms.
    auto built = Build(periodId, version, list.get());
    std::lock_guard lock(listMutex_);
    list_ = built;
    return built;
}

std::shared_ptr<const RankAnswer::TopList> RankAnswer::Build(int64_t periodId, uint64_t version,
                                                             const TopList* previous) const {
    // Pseudonyms are keyed hashes; the players who stay listed keep theirs.
    std::unordered_map<std::string, std::string> known;
    if (previous)
        for (const auto& listed : previous->entries)
            known.emplace(listed.entry.userId, listed.pseudonym);
    auto list = std::make_shared<TopList>();
    list->periodId = periodId;
    list->version = version;
    list->text = "[";
    for (auto& entry : s_.storage.TopScores(periodId, store::Storage::kListedRanks)) {
        Listed listed;
        auto found = known.find(entry.userId);
        listed.pseudonym = found != known.end() ? found->second : s_.pseudonym.For(entry.userId);
        listed.text = WireText(s_.ProfileWire(entry.rank, listed.pseudonym, entry.nickname,
                                              entry.score, entry.equippedItems));
        if (!list->entries.empty()) list->text += ',';
        list->text += listed.text;
        // The move comes after the last use of the entry's fields, since it may leave them empty.
        listed.entry = std::move(entry);
        list->entries.push_back(std::move(listed));
    }
    list->text += ']';
    return list;
}

std::string RankAnswer::ListWithOwnEntry(const TopList& list, size_t own,
                                         const std::string& ownText) const {
    std::string text = "[";
    text.reserve(list.text.size() + ownText.size());
    for (size_t i = 0; i < list.entries.size(); ++i) {
        if (i > 0) text += ',';
        // With three entries and own = 1 this gives [first,ownText,third]; the other entries keep
        // their pseudonyms.
        text += i == own ? ownText : list.entries[i].text;
    }
    text += ']';
    return text;
}

}  // namespace qxs::http
