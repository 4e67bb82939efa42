/*
 * Keeps the current page and one visited flag per page; the flag count doubles as the page count.
 */
#include "meta/mail/ReceivePager.h"

#include <algorithm>

namespace qx {

void ReceivePager::Reset(int pageCount) {
    visited.assign(static_cast<size_t>(std::max(pageCount, 0)), false);
    currIdx = 0;
}

void ReceivePager::Show(int idx) {
    const int count = pageCount();
    if (count == 0) return;
    if (idx < 0) idx = count - 1;
    if (idx >= count) idx = 0;
    currIdx = idx;
    visited[static_cast<size_t>(idx)] = true;
}

// True when there are no pages, so OK closes an empty popup.
bool ReceivePager::IsAllVisited() const {
    return std::all_of(visited.begin(), visited.end(), [](bool v) { return v; });
}

}  // namespace qx
