#include "AllocationCount.h"

#include <cstdlib>
#include <new>

// The replacement lives in a file of its own, so that no caller sees malloc and free
// inlined under new and delete. Main thread only: a plain counter.
namespace {
unsigned long long gAllocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  ++gAllocations;
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace bench {

unsigned long long AllocationCount() { return gAllocations; }

}  // namespace bench
