#pragma once

// Counts every call of the global operator new in a program that links the
// allocation counter, so a test or a benchmark can show that a piece of work
// allocates nothing: read the count before and after.
namespace qxtest {
long AllocationCount();
// Whether one real allocation moves the count by one. The allocation's pointer
// escapes into a volatile, so an optimiser cannot elide it as it may elide an
// unused `delete new int`.
bool CounterCountsAllocations();
}
