#pragma once

#include <memory>
#include <string>

#include "routine/Routine.h"

namespace qx {

// Sends a new nickname and keeps it only when the server stored it: the
// record that comes back carries exactly that name. Otherwise the previous
// nickname is put back in the user record and the own profile, so that later
// uploads do not carry a name the server refuses. `message` is empty on
// success, else what to tell the player.
engine::Routine SaveNicknameOnServer(std::string nickname, std::shared_ptr<std::string> message);

}  // namespace qx
