/*
 * Times how long the static EventManager takes to call ten handlers, once for an event without
 * arguments and once for one carrying a bool. Both benchmarks subscribe their listeners first,
 * keep the subscription tokens in a disposal, and then time nothing but Invoke.
 */
#include <benchmark/benchmark.h>

#include <array>

#include "game/core/events/EventDisposal.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"

namespace {

constexpr int kHandlers = 10;

// Not an engine object: its subscriptions end with the tokens the disposal holds.
struct Listener {
  long long calls = 0;
  void OnEvent() { ++calls; }
  void OnPaused(bool paused) { calls += paused ? 1 : 0; }
};

void BM_InvokeNoArgumentEvent(benchmark::State& state) {
  std::array<Listener, kHandlers> listeners;
  // Declared after the listeners and so destroyed before them: the subscriptions end while the
  // objects they point to still exist.
  game::EventDisposal disposal;
  for (Listener& listener : listeners) {
    game::AddTo(game::EventManager::Add(game::MainEnumEvent::Win, game::Handler<>(&listener, &Listener::OnEvent)),
                disposal);
  }
  for ([[maybe_unused]] auto _ : state) {
    game::EventManager::Invoke(game::MainEnumEvent::Win);
  }
  benchmark::DoNotOptimize(listeners[0].calls);
  // Counts handler calls, not invokes, so the reported rate is per handler.
  state.SetItemsProcessed(state.iterations() * kHandlers);
}
BENCHMARK(BM_InvokeNoArgumentEvent);

void BM_InvokeTypedEvent(benchmark::State& state) {
  std::array<Listener, kHandlers> listeners;
  game::EventDisposal disposal;
  for (Listener& listener : listeners) {
    game::AddTo(
        game::EventManager::Add<bool>(game::GameStatesEM::Paused, game::Handler<bool>(&listener, &Listener::OnPaused)),
        disposal);
  }
  bool paused = true;
  for ([[maybe_unused]] auto _ : state) {
    // Makes the compiler treat the flag as unknown, so it cannot fold a constant true into the
    // call.
    benchmark::DoNotOptimize(paused);
    game::EventManager::Invoke<bool>(game::GameStatesEM::Paused, paused);
  }
  benchmark::DoNotOptimize(listeners[0].calls);
  state.SetItemsProcessed(state.iterations() * kHandlers);
}
BENCHMARK(BM_InvokeTypedEvent);

}  // namespace
