#include <benchmark/benchmark.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace {

// Data-only components: most of a real scene (colliders, renderers, markers).
struct Passive : engine::Component {};

struct Spinner : engine::Component {
  float angle = 0;
  void Update() override { angle += static_cast<float>(world()->time().DeltaTime()); }
};

// One frame of a world holding 10,000 components on 1,000 objects, of which
// `range(0)` per thousand override Update.
void BM_FrameOf10000Components(benchmark::State& state) {
  engine::ManualClock clock;
  engine::World world(clock);
  const int perThousandUpdating = static_cast<int>(state.range(0));
  int made = 0;
  for (int o = 0; o < 1000; ++o) {
    auto& object = world.ActiveScene().CreateObject("o");
    for (int c = 0; c < 10; ++c, ++made) {
      if (made % 1000 < perThousandUpdating) {
        object.AddComponent<Spinner>();
      } else {
        object.AddComponent<Passive>();
      }
    }
  }
  // The first frames run the Start hooks.
  for (int i = 0; i < 3; ++i) {
    clock.Advance(1.0 / 60);
    world.Tick();
  }
  for (auto _ : state) {
    clock.Advance(1.0 / 60);
    world.Tick();
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameOf10000Components)->Arg(0)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
