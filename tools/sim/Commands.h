#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace qx::sim {

// The qx-sim command line without the program name:
//   replay [script.json | -]
//   score --board B --shape ID --row R --col C
//   search --board B
//   play --games N --seed S [--difficulty D] [--max-drops M]
//   boards --games N --seed S [--every K]
//   tune --pack DIR [--games N] [--seed S] [--threads T] [--max-drops M] [--at-order K]
// Answers go to `out`, complaints to `err`. Returns the exit status: 0 done,
// 2 a wrong command line or unusable input.
int RunCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
               std::ostream& err);

}  // namespace qx::sim
