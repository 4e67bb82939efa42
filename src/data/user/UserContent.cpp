/*
 * Answers content questions from `store`. Without an inventory, lookups and additions return
 * false; the high score is given as a pointer into the store, so writing through it changes the
 * stored value.
 */
#include "data/user/UserContent.h"

namespace qx {

std::optional<CurrentPlaceFacts> UserContent::CurrentPlace() {
    return store.currentPlace;
}

bool UserContent::HasItem(int itemId) {
    return store.inventory && store.inventory->count(itemId) > 0;
}

bool UserContent::AddNewItem(int /*type*/, int itemId, int /*itemType*/) {
    if (!store.inventory) return false;
    store.inventory->insert(itemId);
    return true;
}

int* UserContent::MyProfileHighScore() {
    return store.myProfileHighScore ? &*store.myProfileHighScore : nullptr;
}

}  // namespace qx
