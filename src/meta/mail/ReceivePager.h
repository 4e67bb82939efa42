#pragma once

#include <vector>

namespace qx {

// The paging of the received-items popup: which page shows, which were seen,
// and what OK does. Stepping past either end wraps round.
class ReceivePager {
  public:
    void Reset(int pageCount);
    // Shows page `idx` (-1 is the last page, the page count is page 0) and
    // marks it visited; nothing without pages.
    void Show(int idx);
    void Next() { Show(currIdx + 1); }
    void Previous() { Show(currIdx - 1); }
    bool IsAllVisited() const;
    // The arrows and dots are shown unless there is exactly one page.
    bool ShowsArrows() const { return pageCount() != 1; }
    int pageCount() const { return static_cast<int>(visited.size()); }

    int currIdx = 0;
    std::vector<bool> visited;
};

}  // namespace qx
