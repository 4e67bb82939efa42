#pragma once

#include "app/GameInProgress.h"

namespace qx {

// What the start offers of the game kept in progress.
struct ResumeOffer {
    enum class Kind { None, Damaged, Ready };
    Kind kind = Kind::None;
    GameInProgress game;
    int score = 0;  // where the game stands
    bool ranking = false;
};

// Reads the kept game and checks that it can go on: the current user's, on a
// level the content still has, a stage game at the user's progress in the
// place, and a log the rules accept. What cannot go on is discarded: Damaged
// for a record that cannot be read or a log the rules refuse, None for a
// game overtaken by the user's progress or another account.
ResumeOffer FindGameToResume();

}  // namespace qx
