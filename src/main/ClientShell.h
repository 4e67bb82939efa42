#pragma once

#include "main/ClientOptions.h"

namespace qx {

// Runs the client: a window (or a stepped headless clock), the scene, scripted
// input, and a snapshot of the last frame. Returns the process exit code.
int RunClient(const ClientOptions& options, const char* programPath);

}  // namespace qx
