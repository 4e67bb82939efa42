/*
 * Runs a whole game without a screen, from the first set of pieces to the end check. Drop,
 * TargetLanded and Continue are the moves that change it; each tests its preconditions first and
 * returns a reason before touching anything. A drop changes the board, may bring a new set, scores
 * and then runs the end check. Removed targets wait in pending_ and count towards the goals only
 * when TargetLanded reports them. Since random draws happen along the way, the order of these
 * steps decides the later pieces and rewards.
 */
#include "puzzle/rules/RulesGame.h"

#include "puzzle/BlockShapes.h"
#include "puzzle/generator/BlockSetMaker.h"
#include "puzzle/generator/NewBlocksDifficulty.h"

namespace qx {

RulesGame::RulesGame(const LevelDef& level, uint64_t seed, int placePuzzleLevel, int failCount)
    : streams_(seed), board_(RulesBoard::FromLevel(level)), failCount_(failCount) {
    this->placePuzzleLevel = placePuzzleLevel;
    // Must come before NewSet, which reads the goal counters and the game type. It draws from the
    // rules stream through the virtual DrawRulesRandom, which works here because streams_ is
    // already built.
    StartRules(level);
    NewSet(0);
}

void RulesGame::NewSet(int customDifficulty) {
    const int difficulty = NewBlocksDifficulty(GetCurrDifficulty(), failCount_,
                                               typeNum_ == TYPENUM_CLASSIC, customDifficulty);
    // Targets are chosen from the goal counters as they stand when the set is asked for.
    const std::vector<int> counters = goalCounter[0];
    const SlotChoices choices = MakeBlockSet(*streams_.generator, difficulty, board_.grid());
    auto paintRandom = [this](int a, int b) { return streams_.paint->Range(a, b); };
    for (int i = 0; i < kSlotCount; ++i) {
        OfferedPiece piece;
        piece.shapeId = choices[i].blockId;
        piece.shape = BlockShapes::GetBlockShape(piece.shapeId);
        // An empty shape leaves the slot empty and draws nothing from the paint stream.
        if (piece.shape.empty()) {
            slots_[i].reset();
            continue;
        }
        piece.paint = PaintPiece(*this, 0, std::nullopt, static_cast<int>(piece.shape.size()),
                                 counters, paintRandom);
        slots_[i] = std::move(piece);
    }
    blocksToPlace = kSlotCount;
}

std::string RulesGame::Drop(int slot, int row, int col) {
    if (state_ != State::Playing) return "a drop after the game ended";
    if (slot < 0 || slot >= kSlotCount || !slots_[slot])
        return "slot " + std::to_string(slot) + " holds no piece";
    // A copy, because the slot is emptied below and NewSet may refill it before the piece's size
    // is scored.
    const OfferedPiece piece = *slots_[slot];
    if (std::string obstacle = board_.Obstacle(piece.shape, row, col); !obstacle.empty())
        return obstacle;

    slots_[slot].reset();
    const BoardDrop drop =
        board_.Drop(piece.shape, row, col, piece.paint.colorNum, piece.paint.targetCell,
                    piece.paint.targetKind);
    for (int kind : drop.removedTargets) ++pending_[kind];
    lastRemoved_ = drop.removedTargets;
    const int lines = static_cast<int>(drop.lines.size());
    // The new set comes after the board's clear, so it is made for the board as it now stands, and
    // before ScoreDrop, whose points use the weight left by the new difficulty.
    if (BeginDrop()) NewSet(0);
    if (ScoreDrop(static_cast<int>(piece.shape.size()), lines, drop.perfect).coinEarned) ++coins_;
    FinishDrop(lines, drop.perfect);
    EndCheck();
    return "";
}

// The game state is not tested, so icons may land after the end: a landing that completes the
// goals turns Over into Cleared.
std::string RulesGame::TargetLanded(int kind) {
    if (kind < 1 || kind > 6 || pending_[kind] <= 0)
        return "no target of kind " + std::to_string(kind) + " was on its way";
    --pending_[kind];
    onDestroyTarget(kind);
    EndCheck();
    return "";
}

std::string RulesGame::Continue() {
    if (state_ != State::Over || !continueOffered_) return "no continue was offered";
    continueOffered_ = false;
    state_ = State::Playing;
    for (auto& s : slots_) s.reset();
    // The game runs no end check after a continue: the next drop does.
    NewSet(1);
    return "";
}

bool RulesGame::HasEnded() const {
    return state_ != State::Playing || IsGameOver();
}

// With no piece held the answer is false: lost means that pieces are held and none fits.
bool RulesGame::IsGameOver() const {
    bool held = false;
    for (const auto& s : slots_) {
        if (!s) continue;
        held = true;
        if (board_rules::FitsAnywhere(board_.grid(), s->shape)) return false;
    }
    return held;
}

void RulesGame::EndCheck() {
    if (state_ == State::Cleared) return;
    // Tested before the loss, so a drop that meets the goals and also leaves no room counts as
    // cleared.
    if (IsGameClear()) {
        state_ = State::Cleared;
        return;
    }
    // Every check that finds the game lost declares it again, as the game does;
    // the chance is drawn whether or not an advert is ready.
    if (!IsGameOver()) return;
    state_ = State::Over;
    // The count is tested first, so once the one continue has been offered, nothing more is drawn
    // here. Draws 0 to 5 out of 0 to 9 offer it, six in ten.
    continueOffered_ = playContinueCount_ < MAX_CONTINUECOUNT && DrawRulesRandom(0, 9) < 6;
    if (continueOffered_) ++playContinueCount_;
}

}  // namespace qx
