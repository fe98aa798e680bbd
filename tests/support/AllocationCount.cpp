#include "support/AllocationCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

// The replacement lives in a file of its own, so that no caller sees malloc and free
// inlined under new and delete. Atomic, as test programs may allocate on other threads;
// only the main thread's frame is measured.
namespace {
std::atomic<unsigned long long> gAllocations{0};
}  // namespace

void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace test {

unsigned long long AllocationCount() { return gAllocations.load(std::memory_order_relaxed); }

}  // namespace test
