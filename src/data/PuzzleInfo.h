#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/OrderedTable.h"

namespace qx {

// Wire: one puzzle of "resultData".
struct PuzzleInfo_Temp {
    int qx_puzzle_no = 0;
    int qx_puzzle_type = 0;
    std::string qx_map_info;
    std::string qx_num;  // the goal text
};

// A puzzle level as the game holds it; the level texts are interpreted by the
// puzzle's level reader.
struct PuzzleInfo {
    int puzzleNo = 0;
    int type = 0;
    std::string s_mapInfo;
    std::string s_goal;
    std::map<int, int> mapInfo;  // cell -> block value
    std::vector<int> goal;
    std::vector<int> targets;  // indexes of goal with a value > 0
    int goalNum = 0;
    int nextPuzzleNo = 0;  // set when the contents are linked

    PuzzleInfo() = default;
    PuzzleInfo(int puzzleNo, int type, const std::string& mapText, const std::string& goalText);
    explicit PuzzleInfo(const PuzzleInfo_Temp& temp)
        : PuzzleInfo(temp.qx_puzzle_no, temp.qx_puzzle_type, temp.qx_map_info, temp.qx_num) {}
};

class PuzzleInfoManager {
  public:
    static constexpr int CLASSIC_PUZZLE_NO = 9999;

    int scheduleNo = 0;
    OrderedTable<int, std::shared_ptr<PuzzleInfo>> totalPuzzleInfo;

    // Starts with the tutorial (-1) and the classic game (9999).
    PuzzleInfoManager();
    // From an answer or the saved file; the built-in numbers are not replaced.
    static std::optional<PuzzleInfoManager> FromJsonText(const std::string& text);

    int totalPuzzleNum() const { return static_cast<int>(totalPuzzleInfo.size()); }
    std::shared_ptr<PuzzleInfo> Find(int puzzleNo) const;

    static inline std::shared_ptr<PuzzleInfoManager> pm;
    static bool IsAvailable() { return pm && pm->totalPuzzleNum() > 0; }
};

}  // namespace qx
