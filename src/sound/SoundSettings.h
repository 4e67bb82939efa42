#pragma once

#include <string>

namespace qx {

// A switch of the user record's settings ("music", "sound"): 1 on, 0 off;
// on when there is no record or no value yet.
int SoundSetting(const std::string& key);

}  // namespace qx
