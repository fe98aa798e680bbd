#pragma once

namespace test {

/// How many times the program has called operator new so far; benchmarks and tests of
/// paths that must not allocate compare it before and after. Linked only into the
/// programs that count (se_bench, game_tests), which then run on this replacement.
unsigned long long AllocationCount();

}  // namespace test
