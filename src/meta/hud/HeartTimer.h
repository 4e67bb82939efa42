#pragma once

#include <string>

namespace qx {

// The heart timer's text: the fever time left while a fever runs, "FULL" when
// the hearts are full, else the time to the next heart, as "m:ss". Reading it
// credits regenerated hearts and ends an expired fever.
std::string HeartTimerText();

// Whole seconds as "m:ss"; a negative span shows as "0:00".
std::string MinutesSeconds(int seconds);

}  // namespace qx
