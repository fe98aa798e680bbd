/*
 * Times one World tick while many animated characters each play clips on two layers. A single
 * controller built from shared clips serves all the animators, so what grows with the argument is
 * the work per character. The timed loop only advances a manual clock and ticks.
 */
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/BoxRigClips.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace {

// One frame of `range(0)` box characters running, half of them also shooting
// on a second layer: the squad and the enemies of a crowded wave.
void BM_AnimatorsFrame(benchmark::State& state) {
  engine::ManualClock clock;
  engine::World world(clock);
  std::vector<std::unique_ptr<engine::AnimationClip>> clips = engine::MakeCharacterClips(engine::BoxRigTuning());
  engine::AnimatorController controller;
  for (const char* layerName : {"Base", "Arms"}) {
    engine::AnimatorLayer layer;
    layer.name = layerName;
    // The state keeps a bare pointer to the clip, so the clips vector has to stay alive as long as
    // the controller is used.
    for (auto& clip : clips) layer.states.push_back({clip->Name(), clip.get(), 1.0f});
    controller.AddLayer(layer);
  }
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    auto& visual = world.ActiveScene().CreateObject("Character").CreateChild("Visual");
    for (const char* part : {"Body", "Head", "LeftArm", "RightArm", "LeftLeg", "RightLeg"}) visual.CreateChild(part);
    visual.Find("RightArm")->CreateChild("Gun");
    auto& animator = visual.AddComponent<engine::Animator>();
    animator.SetController(&controller);
    animator.Play("Run");
    // With 20 characters, the ten even ones shoot and the ten odd ones idle on layer 1.
    animator.Play(i % 2 == 0 ? "Shoot" : "Idle", 1);
  }
  for (auto _ : state) {
    clock.Advance(1.0 / 60);
    world.Tick();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AnimatorsFrame)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
