/*
 * Deals up to three consecutive script drops, starting at the index `nextDrop_` answers, and
 * remembers that range so `DealtDrop` can map a slot back to its drop.
 */
#include "ScriptedPieces.h"

namespace qx::sim {

engine::Routine ScriptedPieces::GetBlocks(std::shared_ptr<engine::Returnable<PieceSet>> ret, int,
                                          board::Grid) {
    dealtFrom_ = nextDrop_();
    ret->value.clear();
    for (int i = dealtFrom_; i < static_cast<int>(drops_.size()) && ret->value.size() < 3; ++i)
        ret->value.push_back(drops_[i]);
    dealtCount_ = static_cast<int>(ret->value.size());
    co_return;
}

int ScriptedPieces::DealtDrop(int slot) const {
    return slot < dealtCount_ ? dealtFrom_ + slot : -1;
}

}  // namespace qx::sim
