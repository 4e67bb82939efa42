#pragma once

#include "popup/PopupBase.h"

namespace qx {

// The puzzle scene's settings popup: a puzzle popup with nothing of its own.
class Popup_Setting_Puzzle : public Popup_Puzzle {};

}  // namespace qx
