#pragma once

namespace qx {

// The game variant a build plays.
enum class GameType : int {
    QX = 0,
    VJ = 1,
    HZ = 2,
};

}  // namespace qx
