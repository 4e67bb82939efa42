#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> gAllocations{0};
}

long qxtest::AllocationCount() { return gAllocations.load(std::memory_order_relaxed); }

namespace {
void* volatile gEscaped = nullptr;
}

bool qxtest::CounterCountsAllocations() {
    const long before = AllocationCount();
    gEscaped = ::operator new(sizeof(int));
    const long after = AllocationCount();
    ::operator delete(gEscaped);
    gEscaped = nullptr;
    return after == before + 1;
}

// GCC pairs the malloc inside the replaced operator new with the free inside
// the replaced operator delete once both are inlined, and warns wrongly.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
