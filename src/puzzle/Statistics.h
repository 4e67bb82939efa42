#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qx {

// A game's counters by name, kept in the order they were created.
class Statistics {
  public:
    using Entry = std::pair<std::string, int>;

    // The twelve counters every game starts with, all 0.
    static Statistics WithGameKeys() {
        Statistics s;
        for (const char* key :
             {"putCount", "perfect", "lineClear_1", "lineClear_2", "lineClear_3", "lineClear_4",
              "lineClear_5", "combo_1", "combo_2", "combo_3", "combo_4", "combo_5"})
            s.entries_.emplace_back(key, 0);
        return s;
    }

    // Adds 1; a missing key is created with 1.
    void Increase(const std::string& key) { ++Slot(key); }
    int Get(const std::string& key) const {
        for (const Entry& e : entries_)
            if (e.first == key) return e.second;
        return 0;
    }
    const std::vector<Entry>& entries() const { return entries_; }

  private:
    int& Slot(const std::string& key) {
        for (Entry& e : entries_)
            if (e.first == key) return e.second;
        entries_.emplace_back(key, 0);
        return entries_.back().second;
    }

    std::vector<Entry> entries_;
};

}  // namespace qx
