#pragma once

#include <string>
#include <vector>

namespace platform {

// Starts a program found on PATH with its arguments, without a shell, and
// does not wait for it; `input`, when given, is written to its standard input
// (without blocking: a text larger than the socket's buffer is cut). False
// when it could not be started. Children that have ended are reaped by later
// calls. Not available in the browser build (always false there).
bool StartProgram(const std::vector<std::string>& arguments, const std::string* input = nullptr);

// Whether an executable of that name is in a folder of PATH.
bool ProgramOnPath(const std::string& name);

}  // namespace platform
