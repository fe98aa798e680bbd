#include <cstddef>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Object.h"

namespace {

struct Thing : engine::Object {};

// `range(0)` live objects, half of the handles to them dead, read in a
// scattered order: the per-frame cost of authored links and tween owners.
struct Links {
  std::vector<std::unique_ptr<Thing>> things;
  std::vector<engine::Handle<Thing>> handles;
  std::vector<int> ids;

  explicit Links(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      things.push_back(std::make_unique<Thing>());
      handles.emplace_back(things.back().get());
      ids.push_back(things.back()->InstanceId());
    }
    for (std::size_t i = 0; i < count; i += 2) things[i].reset();
    std::vector<std::size_t> order(count);
    for (std::size_t i = 0; i < count; ++i) order[i] = (i * 7919) % count;
    std::vector<engine::Handle<Thing>> scattered;
    std::vector<int> scatteredIds;
    for (std::size_t i : order) {
      scattered.push_back(handles[i]);
      scatteredIds.push_back(ids[i]);
    }
    handles.swap(scattered);
    ids.swap(scatteredIds);
  }
};

void BM_HandleGet(benchmark::State& state) {
  Links links(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    std::size_t alive = 0;
    for (const auto& handle : links.handles) alive += handle.Get() != nullptr;
    benchmark::DoNotOptimize(alive);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_HandleGet)->Arg(1000)->Arg(10000);

// What a handle cost when it asked the id registry.
void BM_FindById(benchmark::State& state) {
  Links links(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    std::size_t alive = 0;
    for (int id : links.ids) alive += engine::Object::FindById(id) != nullptr;
    benchmark::DoNotOptimize(alive);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FindById)->Arg(1000)->Arg(10000);

}  // namespace
