/*
 * Assembles a playable board purely in code, one numbered cell object after another. MapBehavior
 * is attached last, when all cells and their icons already exist beneath the board object.
 */
#include "puzzle/BoardBuilder.h"

#include <string>

#include "core/GameObject.h"
#include "puzzle/MapBehavior.h"
#include "puzzle/MapBlock.h"

namespace qx {

MapBehavior* BoardBuilder::Build(engine::GameObject* parent, float cellPitch, engine::Vec3 centre) {
    auto* boardObject = engine::GameObject::Create("Map", parent);
    boardObject->transform().localPosition = centre;
    // Half the span between the outer cells, which centres the grid on the board's origin. For 8
    // cells a side it is 3.5, so at pitch 1 cell 1 lies at (-3.5, 3.5) and cell 10, in row 1 and
    // column 1, at (-2.5, 2.5).
    const float half = (board::kSize - 1) / 2.0f;
    for (int n = 1; n <= board::kCellCount; ++n) {
        const int row = (n - 1) / board::kSize, col = (n - 1) % board::kSize;
        auto* cellObject =
            engine::GameObject::Create("Map (" + std::to_string(n) + ")", boardObject);
        cellObject->transform().localPosition = {(col - half) * cellPitch, (half - row) * cellPitch,
                                                 0};
        auto* icon = engine::GameObject::Create("Square", cellObject);
        icon->transform().localScale = {2, 2, 1};
        cellObject->AddComponent<MapBlock>(n);
    }
    return boardObject->AddComponent<MapBehavior>();
}

}  // namespace qx
