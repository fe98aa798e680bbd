#include <vector>

#include <benchmark/benchmark.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

namespace {

// One frame of `range(0)` running tweens: yoyo moves that never end, plus a
// fade per object, the mix a busy level screen has.
void BM_TweensFrame(benchmark::State& state) {
  engine::ManualClock clock;
  engine::World world(clock);
  auto& tweens = world.Service<engine::Tweens>();
  const auto count = static_cast<int>(state.range(0));
  std::vector<float> alphas(static_cast<std::size_t>(count / 2), 1.0f);
  for (float& alpha : alphas) {
    auto& object = world.ActiveScene().CreateObject("o");
    tweens.Move(object.transform(), {1, 2, 3}, 1.0f).SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutSine);
    tweens.To(object, [&alpha] { return alpha; }, [&alpha](float a) { alpha = a; }, 0.0f, 2.0f).SetLoops(-1);
  }
  for (auto _ : state) {
    clock.Advance(1.0 / 60);
    world.Tick();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TweensFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
