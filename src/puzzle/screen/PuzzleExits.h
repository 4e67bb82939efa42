#pragma once

#include <functional>
#include <memory>

#include "routine/Routine.h"

namespace qx {

// The ways out of a game that the in-game popups share: the same kind of game
// again (or the heart shop when none may start), back to where the game was
// started from, the end of the current advert cycle, and the ranking best
// sent to the server.
class PuzzleExits {
  public:
    // The running game's type number (the ranking mode without a game).
    static int CurrentTypeNum();
    static bool CanPlayAgain(int typeNum);
    // Loads the next game of the kind; raises onEntryTicketLack(typeNum) instead
    // when the user state allows none.
    static void PlayAgain(int typeNum);
    static void GoBack(int typeNum);
    // onFinish_adCycle with the current advert's id, when there is one.
    static void FinishAdCycle();

    enum class SaveResult { Saved, Failed, NotAccepted };
    // Sends `score` as the ranking best; on an answer with the user's id the
    // returned best is stored (which clears the new-best flag) and
    // onSuccess_saveHighScore raised.
    static engine::Routine SaveHighScore(int score, std::shared_ptr<SaveResult> result);
};

}  // namespace qx
