#pragma once

#include <ostream>

#include "app/Options.h"

namespace qxs::app {

// Runs `qx-server admin ...`; answers the exit code and writes its report to `out`.
int RunAdmin(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace qxs::app
