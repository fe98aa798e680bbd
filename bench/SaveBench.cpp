#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include <time.h>

#include <benchmark/benchmark.h>

#include "engine/platform/KeyValueStore.h"
#include "game/persistence/SaveSystem.h"
#include "game/persistence/StoreSavingType.h"
#include "support/TempDir.h"

namespace {

using Duration = std::chrono::duration<double, std::micro>;

// Times every write of the run on its own and reports the median, the 99th
// percentile and the slowest, since a write that stalls a frame now and then
// hides in the mean. Writing without pause, as here, is the worst case for the
// write-ahead log, which grows fastest and is copied back most often.
// The thread's own processor time per write, beside the wall time, tells a
// write that works long from one that was only waiting for a processor on a
// busy machine.
double ThreadCpuMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

template <class Write>
void MeasureWrites(benchmark::State& state, Write write) {
  std::vector<double> times;
  times.reserve(static_cast<std::size_t>(state.max_iterations));
  double slowestCpu = 0.0;
  std::int32_t value = 0;
  for (auto _ : state) {
    const double cpuStart = ThreadCpuMicroseconds();
    const auto start = std::chrono::steady_clock::now();
    write(++value);
    times.push_back(Duration(std::chrono::steady_clock::now() - start).count());
    slowestCpu = std::max(slowestCpu, ThreadCpuMicroseconds() - cpuStart);
  }
  std::sort(times.begin(), times.end());
  auto at = [&](double share) { return times[static_cast<std::size_t>(share * static_cast<double>(times.size() - 1))]; };
  state.counters["median_us"] = at(0.5);
  state.counters["p99_us"] = at(0.99);
  state.counters["max_us"] = times.back();
  state.counters["max_cpu_us"] = slowestCpu;
}

void BM_KeyValueStoreSetInt(benchmark::State& state) {
  test::TempDir dir;  // a real file on disk
  engine::KeyValueStore store(dir / "save.db");
  store.SetInt("Currency.Coins", 0);
  MeasureWrites(state, [&](std::int32_t value) { store.SetInt("Currency.Coins", value); });
}
BENCHMARK(BM_KeyValueStoreSetInt)->Iterations(20000);

// A burst of saves of one key the index holds already.
void BM_SaveSystemSaveIndexedInt(benchmark::State& state) {
  test::TempDir dir;
  engine::OpenPlatformStore(dir / "save.db");
  game::StoreSavingType::ResetCachedCountForTests();
  game::SaveSystem::Save("Currency.Coins", 0);
  MeasureWrites(state, [](std::int32_t value) { game::SaveSystem::Save("Currency.Coins", value); });
}
BENCHMARK(BM_SaveSystemSaveIndexedInt)->Iterations(20000);

// A burst of first saves: each key's value and its three index entries.
void BM_SaveSystemSaveNewKeys(benchmark::State& state) {
  test::TempDir dir;
  engine::OpenPlatformStore(dir / "save.db");
  game::StoreSavingType::ResetCachedCountForTests();
  MeasureWrites(state, [](std::int32_t value) { game::SaveSystem::Save("Quests." + std::to_string(value), value); });
}
BENCHMARK(BM_SaveSystemSaveNewKeys)->Iterations(20000);

}  // namespace
