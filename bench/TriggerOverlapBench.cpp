#include <cmath>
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

struct Stays : engine::Component, engine::ContactReceiver {
  int count = 0;
  void OnTriggerStay(engine::Collider&) override { ++count; }
};

// One physics step of 40 squad-sized capsule triggers crowding a cart-sized solid box, half
// of them standing in it (their cores inside the box, the costly case for a general convex
// solver), the others around it, each also touching its neighbours; all of them shuffle a
// little every step.
void BM_TriggerOverlapCrowdAroundABox(benchmark::State& state) {
  engine::ManualClock clock;
  engine::World world(clock);
  engine::Scene& scene = world.ActiveScene();
  auto& cart = scene.CreateObject("cart");
  cart.transform().SetPosition({0, 0.75f, 0});
  cart.AddComponent<engine::BoxCollider>().SetSize({1.7f, 1.3f, 2.5f});
  std::vector<engine::Rigidbody*> members;
  std::vector<glm::vec3> places;
  for (int i = 0; i < 40; ++i) {
    auto& member = scene.CreateObject("member");
    const float angle = static_cast<float>(i) * 0.61f;
    const float reach = i % 2 == 0 ? 0.4f : 1.3f;
    places.push_back({reach * std::cos(angle), 0.9f, reach * 1.4f * std::sin(angle)});
    member.transform().SetPosition(places.back());
    auto& body = member.AddComponent<engine::Rigidbody>();
    body.SetKinematic(true);
    auto& capsule = member.AddComponent<engine::CapsuleCollider>();
    capsule.SetRadius(0.35f);
    capsule.SetHeight(1.8f);
    capsule.SetTrigger(true);
    member.AddComponent<Stays>();
    members.push_back(&body);
  }
  long long step = 0;
  auto frame = [&] {
    ++step;
    for (std::size_t i = 0; i < members.size(); ++i) {
      const float sway = 0.05f * std::sin(0.1f * static_cast<float>(step + static_cast<long long>(i)));
      members[i]->MovePosition(places[i] + glm::vec3(sway, 0, -sway));
    }
    clock.Advance(0.02);
    world.Tick();
  };
  for (int i = 0; i < 10; ++i) frame();
  for (auto _ : state) frame();
  int stays = 0;
  for (const auto& root : scene.Roots()) {
    if (const auto* counter = root->GetComponent<Stays>()) stays += counter->count;
  }
  state.counters["stays/step"] =
      benchmark::Counter(static_cast<double>(stays) / static_cast<double>(state.iterations() + 10));
}
BENCHMARK(BM_TriggerOverlapCrowdAroundABox)->Unit(benchmark::kMicrosecond);

// A shot's sweep of one physics step starting inside its volley: 60 trigger balls in a
// tight cluster, and a few targets (capsules, boxes) down the line.
void BM_SphereSweepOutOfAVolley(benchmark::State& state) {
  engine::ManualClock clock;
  engine::World world(clock);
  engine::Scene& scene = world.ActiveScene();
  engine::PhysicsWorld& physics = world.Service<engine::PhysicsWorld>();
  for (int i = 0; i < 60; ++i) {
    auto& shot = scene.CreateObject("shot");
    shot.transform().SetPosition({0.05f * static_cast<float>(i % 4), 1.0f, 0.05f * static_cast<float>(i / 4)});
    auto& ball = shot.AddComponent<engine::SphereCollider>();
    ball.SetRadius(0.12f);
    ball.SetTrigger(true);
  }
  for (int i = 0; i < 4; ++i) {
    auto& enemy = scene.CreateObject("enemy");
    enemy.transform().SetPosition({0.3f * static_cast<float>(i), 0.95f, 0.8f + 0.2f * static_cast<float>(i)});
    if (i % 2 == 0) {
      enemy.AddComponent<engine::CapsuleCollider>().SetHeight(1.9f);
    } else {
      enemy.AddComponent<engine::BoxCollider>();
    }
  }
  physics.SyncTransforms();
  std::vector<engine::RaycastHit> hits;
  std::size_t touched = 0;
  for (auto _ : state) {
    physics.SphereCastAll({0.05f, 1.0f, 0.1f}, 0.12f, {0, 0, 1}, 0.6f, hits, engine::kAllLayers,
                          engine::QueryTriggers::Collide);
    touched += hits.size();
  }
  state.counters["hits/sweep"] =
      benchmark::Counter(static_cast<double>(touched) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SphereSweepOutOfAVolley)->Unit(benchmark::kMicrosecond);

}  // namespace
