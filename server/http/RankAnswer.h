#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "http/Services.h"

namespace qxs::http {

// The answer of `rank-info`. Every caller sees the same top list of the open week, so it is
// kept ready as finished text (entries, pseudonyms, serialised) until the storage says the
// listed ranks may have changed; a request builds only the caller's own entry.
class RankAnswer {
  public:
    explicit RankAnswer(Services& services) : s_(services) {}

    // The whole envelope for the caller (a canonical user id) in the open period.
    std::string EnvelopeFor(const std::string& userId, int64_t periodId);

  private:
    struct Listed {
        store::RankEntry entry;
        std::string pseudonym;
        std::string text;  // the entry as others see it
    };
    struct TopList {
        int64_t periodId = 0;
        uint64_t version = 0;
        std::vector<Listed> entries;
        std::string text;  // the whole list as others see it
    };

    std::shared_ptr<const TopList> Current(int64_t periodId);
    std::shared_ptr<const TopList> Build(int64_t periodId, uint64_t version,
                                         const TopList* previous) const;
    std::string ListWithOwnEntry(const TopList& list, size_t own, const std::string& ownText) const;

    Services& s_;
    std::mutex listMutex_;  // guards list_
    std::shared_ptr<const TopList> list_;
    std::mutex buildMutex_;  // one rebuild at a time; the others then take its result
};

}  // namespace qxs::http
