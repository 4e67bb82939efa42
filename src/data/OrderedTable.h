#pragma once

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

namespace qx {

// A table that remembers the order its entries were added in (the server's
// response order), with lookup by key. A key is added once; later ones are refused.
template <class Key, class Value>
class OrderedTable {
  public:
    using Entry = std::pair<Key, Value>;

    bool Add(const Key& key, Value value) {
        if (index_.count(key)) return false;
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
        return true;
    }
    bool Contains(const Key& key) const { return index_.count(key) > 0; }
    Value* Find(const Key& key) {
        auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }
    const Value* Find(const Key& key) const {
        auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }

  private:
    std::vector<Entry> entries_;
    std::map<Key, std::size_t> index_;
};

}  // namespace qx
