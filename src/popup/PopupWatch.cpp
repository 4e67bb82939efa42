/*
 * Keeps one program-wide list of open dialog names and raises an event when a name enters or
 * leaves it. The list and the event are function-local statics, so they are built on first use.
 */
#include "popup/PopupWatch.h"

#include <algorithm>

namespace qx {
namespace {

std::vector<std::string>& openNames() {
    static std::vector<std::string> names;
    return names;
}

}  // namespace

engine::Event<const std::string&, bool>& PopupWatch::changed() {
    static engine::Event<const std::string&, bool> event;
    return event;
}

void PopupWatch::Report(const std::string& name, bool open) {
    auto& names = openNames();
    auto it = std::find(names.begin(), names.end(), name);
    // Dialogs are told apart by name alone, so two objects with the same name count as one.
    if (open == (it != names.end())) return;  // no change
    if (open)
        names.push_back(name);
    else
        names.erase(it);
    // Raised after the list has changed, so a listener that reads open() sees the new state.
    changed().Raise(name, open);
}

const std::vector<std::string>& PopupWatch::open() { return openNames(); }

void PopupWatch::ResetForTest() {
    openNames().clear();
    changed().Clear();
}

}  // namespace qx
