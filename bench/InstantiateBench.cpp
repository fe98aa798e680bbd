/*
 * Times copying a 20-object template tree into a live scene. The template is built once, with two
 * components on each object and links between its parts, and Instantiate then copies it on each
 * iteration. The copies are destroyed in batches with the timer stopped, so that the scene does
 * not grow without limit and the clean-up is not measured.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/content/ClassRegistry.h"
#include "engine/content/Instantiate.h"
#include "engine/scene/World.h"

namespace {

// Typical pooled-object parts: a few tuning values and links inside the tree.
class BenchMover : public engine::Component {
 public:
  float speed = 3;
  int health = 100;
  glm::vec3 offset{0.0f};
  std::vector<float> steps{1, 2, 3};
  std::string label = "mover";
  static void DeclareFields(engine::FieldList<BenchMover>& fields) {
    fields.Add("speed", &BenchMover::speed)
        .Add("health", &BenchMover::health)
        .Add("offset", &BenchMover::offset)
        .Add("steps", &BenchMover::steps)
        .Add("label", &BenchMover::label);
  }
};

class BenchLink : public engine::Component {
 public:
  engine::Handle<engine::GameObject> target;
  engine::Handle<BenchMover> mover;
  static void DeclareFields(engine::FieldList<BenchLink>& fields) {
    fields.Add("target", &BenchLink::target).Add("mover", &BenchLink::mover);
  }
};

SE_CLASS(BenchMover, engine::Component);
SE_CLASS(BenchLink, engine::Component);

// Has to match what MakeTemplate builds: 1 root + 4 * 4 limb parts + 3 loose children = 20.
constexpr int kObjects = 20;

// A root with four limbs of four objects each, and three loose children: 20 objects, 40 components.
std::unique_ptr<engine::GameObject> MakeTemplate() {
  auto root = std::make_unique<engine::GameObject>("Enemy");
  auto& rootMover = root->AddComponent<BenchMover>();
  root->AddComponent<BenchLink>();
  // Holds the objects in creation order with the root first, so all[i - 1] below exists for each i
  // from 1 up.
  std::vector<engine::GameObject*> all{root.get()};
  for (int limb = 0; limb < 4; ++limb) {
    engine::GameObject* at = root.get();
    // Assigning to at inside the call makes each part the parent of the next, so a limb is a chain
    // four deep and not four siblings.
    for (int depth = 0; depth < 4; ++depth) all.push_back(at = &at->CreateChild("Part"));
  }
  for (int loose = 0; loose < 3; ++loose) all.push_back(&root->CreateChild("Loose"));
  // Starts at 1 because the root already has its two components; the root's own link keeps its
  // default handles.
  for (std::size_t i = 1; i < all.size(); ++i) {
    all[i]->AddComponent<BenchMover>();
    auto& link = all[i]->AddComponent<BenchLink>();
    // Links follow creation order, not the hierarchy: all[5], the first part of the second limb,
    // targets all[4], the last part of the first.
    link.target = all[i - 1];
    link.mover = &rootMover;
  }
  return root;
}

void BM_InstantiateTemplateOf20Objects(benchmark::State& state) {
  engine::ManualClock clock;
  engine::World world(clock);
  auto source = MakeTemplate();
  std::vector<engine::GameObject*> copies;
  for ([[maybe_unused]] auto _ : state) {
    copies.push_back(&engine::Instantiate(*source, world.ActiveScene()));
    // Stopping and starting the timer has a cost of its own, so it is done once per 256 copies, or
    // 5120 objects, instead of on each iteration.
    if (copies.size() == 256) {
      state.PauseTiming();
      for (engine::GameObject* copy : copies) world.Destroy(*copy);
      world.FlushDestroyed();
      copies.clear();
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_InstantiateTemplateOf20Objects);

}  // namespace
