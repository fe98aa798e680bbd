/*
 * Times one physics step of a populated level and reports the contact callbacks delivered per
 * step. Setup builds static boxes and 1,300 kinematic bodies; a shared step function then moves
 * the bodies, advances a manual clock and ticks the world. Warm-up steps run through that same
 * function before the timed loop, so their contacts are in the total and their number is in the
 * divisor.
 */
#include <cmath>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ContactReceiver.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace {

// Seconds per step, used both to move the bodies and to advance the clock, so speeds are units per
// second: a bullet at 20 covers 0.4 a step.
constexpr float kStep = 0.02f;
constexpr float kLevelSize = 100.0f;

// Enter and stay add to one total, so a lasting contact counts again on each step that reports it.
struct HitCounter : engine::Component, engine::ContactReceiver {
  int hits = 0;
  void OnTriggerEnter(engine::Collider&) override { ++hits; }
  void OnTriggerStay(engine::Collider&) override { ++hits; }
  void OnCollisionEnter(const engine::Collision&) override { ++hits; }
  void OnCollisionStay(const engine::Collision&) override { ++hits; }
};

struct Mover {
  engine::Rigidbody* body;
  glm::vec3 position;
  glm::vec3 velocity;
};

// Keeps movers inside the level, coming back in on the far side.
float Wrap(float v) { return v - kLevelSize * std::floor(v / kLevelSize); }

// One physics step, contacts delivered, of a level of 100 x 100 units with
// 300 kinematic capsule characters walking and 1,000 trigger-sphere bullets
// flying, all moved every step, among static walls and a floor.
void BM_PhysicsStepOfCrowdedLevel(benchmark::State& state) {
  engine::ManualClock clock;
  engine::World world(clock);
  engine::PhysicsWorld& physics = world.Service<engine::PhysicsWorld>();
  // A fixed seed repeats the same layout from run to run, which keeps timings comparable.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> across(0.0f, kLevelSize);
  std::uniform_real_distribution<float> turn(0.0f, 6.2831853f);
  engine::Scene& scene = world.ActiveScene();

  auto& floor = scene.CreateObject("floor");
  // The box is 1 thick, so a centre at -0.5 puts its top face at y = 0.
  floor.transform().SetPosition({kLevelSize / 2, -0.5f, kLevelSize / 2});
  floor.AddComponent<engine::BoxCollider>().SetSize({kLevelSize, 1, kLevelSize});
  for (int i = 0; i < 60; ++i) {
    auto& wall = scene.CreateObject("wall");
    wall.transform().SetPosition({across(random), 1.0f, across(random)});
    wall.transform().SetRotation(glm::angleAxis(turn(random), glm::vec3(0, 1, 0)));
    wall.AddComponent<engine::BoxCollider>().SetSize({4, 2, 0.5f});
  }

  std::vector<Mover> movers;
  auto spawn = [&](float height, float speed) -> engine::GameObject& {
    auto& object = scene.CreateObject("mover");
    glm::vec3 at{across(random), height, across(random)};
    float heading = turn(random);
    object.transform().SetPosition(at);
    auto& body = object.AddComponent<engine::Rigidbody>();
    body.SetKinematic(true);
    object.AddComponent<HitCounter>();
    // The body's address is kept while more components and objects are added, so components must
    // stay where they were created.
    movers.push_back({&body, at, speed * glm::vec3(std::cos(heading), 0, std::sin(heading))});
    return object;
  };
  // Characters stand on the floor, so each touches it every step.
  for (int i = 0; i < 300; ++i) {
    auto& capsule = spawn(1.0f, 3.0f).AddComponent<engine::CapsuleCollider>();
    capsule.SetRadius(0.5f);
    capsule.SetHeight(2.0f);
  }
  for (int i = 0; i < 1000; ++i) {
    auto& bullet = spawn(1.0f, 20.0f).AddComponent<engine::SphereCollider>();
    bullet.SetRadius(0.1f);
    bullet.SetTrigger(true);
  }

  auto step = [&] {
    for (Mover& m : movers) {
      m.position += m.velocity * kStep;
      // A bullet at x = 99.9 that moves 0.4 reaches 100.3 and wraps to 0.3; -0.2 becomes 99.8.
      // Height needs no wrap, as velocities are horizontal.
      m.position.x = Wrap(m.position.x);
      m.position.z = Wrap(m.position.z);
      m.body->MovePosition(m.position);
    }
    clock.Advance(kStep);
    world.Tick();
  };
  for (int i = 0; i < 20; ++i) step();  // caches and pair lists settle
  for (auto _ : state) step();

  int hits = 0;
  // Movers are created directly in the scene, so looking at the roots finds every counter; the
  // floor and walls have none and are skipped.
  for (const auto& root : scene.Roots()) {
    if (auto* counter = root->GetComponent<HitCounter>()) hits += counter->hits;
  }
  state.counters["contacts/step"] =
      benchmark::Counter(static_cast<double>(hits) / static_cast<double>(state.iterations() + 20));
  benchmark::DoNotOptimize(physics);
}
BENCHMARK(BM_PhysicsStepOfCrowdedLevel)->Unit(benchmark::kMillisecond);

}  // namespace
