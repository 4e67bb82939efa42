/*
 * Ties the puzzle's component types to the name strings that layouts use, and lets a layout number
 * its board cells.
 */
#include "puzzle/PuzzleComponents.h"

#include "layout/ComponentRegistry.h"
#include "puzzle/BlockBehavior.h"
#include "puzzle/BoardSkin.h"
#include "puzzle/CellSprites.h"
#include "puzzle/GameScript.h"
#include "puzzle/MapBehavior.h"
#include "puzzle/MapBlock.h"
#include "puzzle/goals/GameUI_Goal.h"
#include "puzzle/goals/GoalDisplays.h"
#include "puzzle/PuzzleScale.h"
#include "puzzle/PuzzleSession.h"
#include "puzzle/SoleBlock.h"

namespace qx {

// The strings are the link to the layouts: if a class is renamed, its string has to stay or the
// layouts must change with it.
void RegisterPuzzleComponents() {
    using engine::ComponentRegistry;
    using engine::FieldReader;
    ComponentRegistry::Register<GameScript>("GameScript");
    ComponentRegistry::Register<MapBehavior>("MapBehavior");
    ComponentRegistry::Register<MapBlock>("MapBlock", [](MapBlock& cell, const FieldReader& f) {
        // Without the field the cell keeps its own number, 0 by default, for which MapBlock::Awake
        // derives no posValue. Numbers run row by row from 1, so 9 starts the second row and
        // becomes posValue 21.
        cell.blockName = f.Int("blockName", cell.blockName);
    });
    ComponentRegistry::Register<BlockBehavior>("BlockBehavior");
    ComponentRegistry::Register<SoleBlock>("SoleBlock");
    ComponentRegistry::Register<CellSprites>("CellSprites");
    ComponentRegistry::Register<PuzzleScale>("PuzzleScale");
    ComponentRegistry::Register<BoardSkin>("BoardSkin");
    ComponentRegistry::Register<GameResources>("GameResources");
    ComponentRegistry::Register<PuzzleSession>("PuzzleSession");
    ComponentRegistry::Register<GameUI_Goal>("GameUI_Goal");
    ComponentRegistry::Register<Goal_0>("Goal_0");
    ComponentRegistry::Register<Goal_1>("Goal_1");
    ComponentRegistry::Register<Goal_2>("Goal_2");
    ComponentRegistry::Register<Goal_99>("Goal_99");
}

}  // namespace qx
