/*
 * Builds puzzle levels from their wire texts and keeps them in one table together with two
 * built-in levels. The manager's constructor adds the built-in ones first, and FromJsonText then
 * adds the server's puzzles to that same table. One unreadable puzzle rejects the whole answer.
 */
#include "data/PuzzleInfo.h"

#include "data/DataProcesser.h"
#include "data/GameConstant.h"
#include "data/WireReader.h"

namespace qx {

PuzzleInfo::PuzzleInfo(int puzzleNo, int type, const std::string& mapText,
                       const std::string& goalText)
    : puzzleNo(puzzleNo),
      type(type),
      s_mapInfo(mapText),
      s_goal(goalText),
      mapInfo(DataProcesser::Get_intDic_fromString(mapText)) {
    // Target goals (type 1) are written without the leading score slot.
    goal = DataProcesser::Get_intList_fromString(type == 1 ? "0," + goalText : goalText);
    // Keeps the positions of the positive goals. For type 1 the text "5,0,3" becomes "0,5,0,3",
    // which gives targets 1 and 3 and a goalNum of 2.
    for (std::size_t i = 0; i < goal.size(); ++i) {
        if (goal[i] > 0) targets.push_back(static_cast<int>(i));
    }
    goalNum = static_cast<int>(targets.size());
}

PuzzleInfoManager::PuzzleInfoManager() {
    auto tutorial = std::make_shared<PuzzleInfo>(GameConstant::TYPENUM_TUTORIAL,
                                                 GameConstant::TYPENUM_TUTORIAL, "", "");
    tutorial->s_goal = "0,3,0,0,0,0,0";
    tutorial->goal = DataProcesser::Get_intList_fromString(tutorial->s_goal);
    totalPuzzleInfo.Add(tutorial->puzzleNo, tutorial);
    // The goal "0" has no value above zero, so the classic game has no targets.
    totalPuzzleInfo.Add(
        CLASSIC_PUZZLE_NO,
        std::make_shared<PuzzleInfo>(CLASSIC_PUZZLE_NO, GameConstant::TYPENUM_CLASSIC, "", "0"));
}

std::optional<PuzzleInfoManager> PuzzleInfoManager::FromJsonText(const std::string& text) {
    auto json = ParseJson(text);
    if (!json) return std::nullopt;
    const auto* data = ResultData(*json);
    if (!data || !data->is_array()) return std::nullopt;
    PuzzleInfoManager manager;
    WireReader top(*json);
    manager.scheduleNo = top.Int("scheduleNo");
    if (!top.ok()) return std::nullopt;
    for (const auto& item : *data) {
        WireReader in(item);
        PuzzleInfo_Temp temp;
        temp.qx_puzzle_no = in.Int("qx_puzzle_no");
        temp.qx_puzzle_type = in.Int("qx_puzzle_type");
        temp.qx_map_info = in.Str("qx_map_info");
        temp.qx_num = in.Str("qx_num");
        if (!in.ok()) return std::nullopt;
        // Add refuses a known number without a message: a repeated puzzle, or one numbered 9999,
        // leaves the earlier entry in place. An empty array still yields a manager with the two
        // built-in levels.
        manager.totalPuzzleInfo.Add(temp.qx_puzzle_no, std::make_shared<PuzzleInfo>(temp));
    }
    return manager;
}

std::shared_ptr<PuzzleInfo> PuzzleInfoManager::Find(int puzzleNo) const {
    auto* found = totalPuzzleInfo.Find(puzzleNo);
    return found ? *found : nullptr;
}

}  // namespace qx
