#include "support/AllocationCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

// The replacement lives in a file of its own, so that no caller sees malloc and free
// inlined under new and delete. Atomic, as test programs may allocate on other threads;
// only the main thread's frame is measured. The whole unaligned family is replaced, so
// that no block made by one allocator (a sanitizer's own operator new, say) is freed by
// the other; aligned forms are left to the library.
namespace {

std::atomic<unsigned long long> gAllocations{0};

void* Counted(std::size_t size) noexcept {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
void* CountedOrThrow(std::size_t size) {
  if (void* memory = Counted(size)) return memory;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return CountedOrThrow(size); }
void* operator new[](std::size_t size) { return CountedOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Counted(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Counted(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace test {

unsigned long long AllocationCount() { return gAllocations.load(std::memory_order_relaxed); }

}  // namespace test
