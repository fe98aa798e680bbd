#pragma once

namespace bench {

/// How many times the program has called operator new so far; benchmarks report the
/// difference over their loop as allocations per iteration.
unsigned long long AllocationCount();

}  // namespace bench
