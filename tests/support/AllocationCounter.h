#pragma once

// Counts every call of the global operator new in a program that links the
// allocation counter, so a test or a benchmark can show that a piece of work
// allocates nothing: read the count before and after.
namespace qxtest {
long AllocationCount();
}
