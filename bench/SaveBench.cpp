#include <algorithm>
#include <chrono>
#include <cstdint>

#include <benchmark/benchmark.h>

#include "support/TempDir.h"
#include "engine/platform/KeyValueStore.h"
#include "game/persistence/SaveSystem.h"

namespace {

// Runs `write` once per iteration and reports the slowest one, since a write
// that stalls a frame now and then hides in the mean. Writing without pause,
// as here, makes the writer itself copy the log back every 10000 writes,
// which a game saving on changes does not.
template <class Write>
void MeasureWrites(benchmark::State& state, Write write) {
  std::chrono::steady_clock::duration slowest{};
  std::int32_t value = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    write(++value);
    slowest = std::max(slowest, std::chrono::steady_clock::now() - start);
  }
  state.counters["max_us"] = std::chrono::duration<double, std::micro>(slowest).count();
}

void BM_KeyValueStoreSetInt(benchmark::State& state) {
  test::TempDir dir;  // a real file on disk
  engine::KeyValueStore store(dir / "save.db");
  store.SetInt("Currency.Coins", 0);
  MeasureWrites(state, [&](std::int32_t value) { store.SetInt("Currency.Coins", value); });
}
BENCHMARK(BM_KeyValueStoreSetInt);

void BM_SaveSystemSaveIndexedInt(benchmark::State& state) {
  test::TempDir dir;
  engine::OpenPlatformStore(dir / "save.db");
  game::SaveSystem::Save("Currency.Coins", 0);
  MeasureWrites(state, [](std::int32_t value) { game::SaveSystem::Save("Currency.Coins", value); });
}
BENCHMARK(BM_SaveSystemSaveIndexedInt);

}  // namespace
