#include <cstdint>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "app/demo/DemoBot.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace {

// FNV-1a over the exact bits, so that any change in what the run computes shows.
class StateHash {
 public:
  void Bytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) _value = (_value ^ bytes[i]) * 0x100000001b3ull;
  }
  template <class T>
  void Value(const T& value) {
    Bytes(&value, sizeof value);
  }
  void Text(const std::string& text) {
    Value(text.size());
    Bytes(text.data(), text.size());
  }
  void Object(const engine::GameObject& o) {
    Text(o.Name());
    Value(o.ActiveSelf());
    Value(o.ActiveInHierarchy());
    const engine::Transform& t = o.transform();
    Value(t.LocalPosition());
    Value(t.LocalRotation());
    Value(t.LocalScale());
    Value(o.Components().size());
    Value(o.Children().size());
    for (auto& child : o.Children()) Object(*child);
  }
  void World(engine::World& world) {
    for (engine::Scene* scene : {&world.ActiveScene(), &world.PersistentScene()}) {
      Text(scene->Name());
      Value(scene->Roots().size());
      for (auto& root : scene->Roots()) Object(*root);
    }
    Value(world.time().FrameCount());
    Value(world.time().FrameTime());
    Value(world.time().FixedTime());
    Value(world.routines().Count());
    Value(world.timers().PendingCount());
    engine::Random peek = engine::GameRandom();  // a copy: the game's own stream is left as it is
    Value(peek.Next());
  }
  std::uint64_t Get() const { return _value; }

 private:
  std::uint64_t _value = 0xcbf29ce484222325ull;
};

// The states a seeded bot run of the walk demo goes through. Anything that changes
// the order or the result of the simulation (hooks, routines, physics,
// navigation) changes it: when that is meant, take the new value from the
// failure message.
TEST(Determinism, ASeededHeadlessRunEndsInTheRecordedState) {
  constexpr long long kFrames = 600;
  constexpr std::uint64_t kSeed = 7;
  constexpr std::uint64_t kRecorded = 0x55a9625c7b44aef9ull;

  engine::GameRandom().Seed(kSeed);
  StateHash hash;
  nlohmann::json result = app::RunDemoHeadless("Demo", kFrames, [&hash](engine::World& world) {
    // Along the way too: a difference that settles before the end still shows.
    if (world.time().FrameCount() % 30 == 0) hash.World(world);
  });
  hash.Text(result.dump());
  EXPECT_EQ(hash.Get(), kRecorded) << fmt::format("the run now ends in state 0x{:016x}: {}", hash.Get(), result.dump());
}

}  // namespace
