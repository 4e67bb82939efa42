#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qx {

// The puzzle's view of a level: its key, game type, starting board and goals,
// decoded from the level strings of a puzzle record.
struct LevelDef {
    static constexpr int kTutorialKey = -1;
    static constexpr int kRankingKey = 9999;

    int puzzleNo = 0;
    int type = 0;
    std::map<int, int> mapInfo;  // cell index -> cell value code
    std::vector<int> goal;
    std::vector<int> targets;  // indices i (ascending) with goal[i] > 0
    int goalNum = 0;

    static LevelDef FromStrings(int puzzleNo, int type, std::string_view mapString,
                                std::string_view goalString);

    // The two levels every level store holds before the downloaded ones.
    static LevelDef Tutorial();
    static LevelDef Ranking();
    // A built-in level by key; false when the key is not one of them.
    static bool FindBuiltIn(int key, LevelDef& out);
};

// Decoders of the level strings ("0:11,9:3" and "3000" / "5,0,3,0,0,0").
// Malformed entries are skipped without a message.
class LevelStrings {
  public:
    static std::map<int, int> DecodeMap(std::string_view mapString);
    static std::vector<int> DecodeGoal(std::string_view goalString, int type);
    static std::vector<int> TargetsOf(const std::vector<int>& goal);
    // A decimal int32 with optional sign and surrounding white space.
    static bool ParseInt(std::string_view text, int& value);
};

}  // namespace qx
