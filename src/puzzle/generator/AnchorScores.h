#pragma once

#include <cstdint>

#include "puzzle/generator/BoardView.h"
#include "puzzle/generator/ShapeKernel.h"

namespace qx {

struct AnchorScores {
    uint64_t candidates = 0;  // anchors scoring above -10
    float best = 0;           // the highest score among them (when there is one)
};

// The fit score of `shape` at every anchor of `fits` (anchors where it lies
// on free cells), written to scores[anchor]; anchors of `lonely` score -9.
// Eight anchors of a row are summed at once, term by term in the rule's
// order; entries of `scores` outside `fits` are left meaningless.
AnchorScores ScoreAnchors(const BoardView& view, const ShapeKernel& shape, uint64_t fits,
                          uint64_t lonely, float (&scores)[64]);

}  // namespace qx
