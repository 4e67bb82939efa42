/*
 * Puts the kept game through a chain of checks, from its file and owner to a run of its log under
 * the rules, and deletes it at the first one that fails. The score offered comes from that run,
 * since the kept record has no score field.
 */
#include "app/ResumeOffer.h"

#include <string>

#include "app/PuzzleWiring.h"
#include "core/Log.h"
#include "data/user/UserInfo.h"
#include "puzzle/rules/GameResume.h"

namespace qx {
namespace {

ResumeOffer Discarded(ResumeOffer::Kind kind, const std::string& why) {
    engine::Log::Warning("The game in progress is given up: " + why);
    GameInProgress::Discard();
    return {kind, {}, 0, false};
}

}  // namespace

ResumeOffer FindGameToResume() {
    bool damaged = false;
    std::optional<GameInProgress> game = GameInProgress::Load(damaged);
    if (damaged) return Discarded(ResumeOffer::Kind::Damaged, "its record cannot be read");
    // With no file there is nothing to discard or log; the default offer already says None.
    if (!game) return {};
    const UserInfo* user = UserInfo::userInfo.get();
    if (!user || user->userId != game->userId) return Discarded(ResumeOffer::Kind::None, "another user's");
    LevelDef level;
    if (!FindPuzzleLevel(game->log.level, level))
        return Discarded(ResumeOffer::Kind::None, "its level is gone");
    const bool ranking = level.puzzleNo == LevelDef::kRankingKey;
    // A stage game kept at level 4 of the place is dropped once the user stands at 5. Ranking
    // games are exempt, as they do not depend on the place's progress.
    if (!ranking && game->log.placePuzzleLevel != user->placePuzzleLevel)
        return Discarded(ResumeOffer::Kind::None, "the place's progress moved on");
    std::string error;
    const auto resumed = ResumeGameLog(game->log, level, error);
    if (!resumed) return Discarded(ResumeOffer::Kind::Damaged, "the rules refuse its log: " + error);
    return {ResumeOffer::Kind::Ready, std::move(*game), resumed->game->score(), ranking};
}

}  // namespace qx
