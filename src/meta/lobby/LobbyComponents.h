#pragma once

namespace qx {

// Registers the lobby's, the daily reward's and the mail box's components by
// the names the layouts use.
void RegisterLobbyComponents();

}  // namespace qx
