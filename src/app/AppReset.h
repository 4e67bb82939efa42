#pragma once

namespace qx {

// Brings every process-wide record, manager and hub of the game back to
// empty, so that tests and benchmarks can start the game again in one process.
void ResetAppForTest();

}  // namespace qx
