#pragma once

#include "popup/PopupBase.h"

namespace qx {

// The busy cover of the home screen while a server exchange runs; it has no
// behaviour beyond being a home popup above the others.
class Popup_Connecting : public Popup_Home {};

}  // namespace qx
