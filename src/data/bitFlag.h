#pragma once

namespace qx {

// Guide progress bits of the user record's `guideClear`: a guide sets its enter
// bit when it is shown and its exit bit when it is finished. Unscoped on purpose,
// so the bits combine with the int field directly.
enum bitFlag : int {
    EXTRALEVEL_ENTER = 1,
    EXTRALEVEL_EXIT = 2,
    CLASSICMODE_ENTER = 4,
    CLASSICMODE_EXIT = 8,
    TICKET_ENTER = 16,
    TICKET_EXIT = 32,
    NEXTPLACE_ENTER = 64,
    NEXTPLACE_EXIT = 128,
};

}  // namespace qx
