#pragma once

#include "popup/PopupBase.h"

namespace qx {

// The account login popup of the lobby (its screen is LoginUI).
class Popup_Login final : public Popup_Lobby {};

}  // namespace qx
