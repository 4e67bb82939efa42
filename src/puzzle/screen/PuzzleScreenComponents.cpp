/*
 * Ties ten component classes to the names they are looked up by. Each template argument gives the
 * type and the string beside it the key. The two are independent, so renaming a class leaves its
 * key as it was.
 */
#include "puzzle/screen/PuzzleScreenComponents.h"

#include "layout/ComponentRegistry.h"
#include "puzzle/screen/GameUI.h"
#include "puzzle/screen/LevelChange.h"
#include "puzzle/screen/Popup_Ad_Puzzle.h"
#include "puzzle/screen/Popup_GameInterruption.h"
#include "puzzle/screen/Popup_PlayContinue.h"
#include "puzzle/screen/Popup_PuzzleStart.h"
#include "puzzle/screen/Popup_Setting_Puzzle.h"
#include "puzzle/screen/Popup_TicketLack_puzzle.h"
#include "puzzle/screen/Popup_puzzleClear.h"
#include "puzzle/screen/Popup_puzzleFail.h"

namespace qx {

void RegisterPuzzleScreenComponents() {
    using engine::ComponentRegistry;
    // Keys follow the exact spelling of the classes, including mixed forms such as
    // Popup_PuzzleStart and Popup_puzzleClear; a new component needs its own line here.
    ComponentRegistry::Register<GameUI>("GameUI");
    ComponentRegistry::Register<LevelChange>("LevelChange");
    ComponentRegistry::Register<Popup_PuzzleStart>("Popup_PuzzleStart");
    ComponentRegistry::Register<Popup_puzzleClear>("Popup_puzzleClear");
    ComponentRegistry::Register<Popup_puzzleFail>("Popup_puzzleFail");
    ComponentRegistry::Register<Popup_PlayContinue>("Popup_PlayContinue");
    ComponentRegistry::Register<Popup_GameInterruption>("Popup_GameInterruption");
    ComponentRegistry::Register<Popup_TicketLack_puzzle>("Popup_TicketLack_puzzle");
    ComponentRegistry::Register<Popup_Ad_Puzzle>("Popup_Ad_Puzzle");
    ComponentRegistry::Register<Popup_Setting_Puzzle>("Popup_Setting_Puzzle");
}

}  // namespace qx
