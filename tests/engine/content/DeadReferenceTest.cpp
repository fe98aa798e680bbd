/*
 * Spawns a holder from a template, destroys what one of its references points at, runs a frame and
 * looks at what the reference then reads. A table pairs each way of losing a target with a check
 * of the affected references; one test applies it to the holder itself, another to a copy made
 * afterwards. The last test keeps the targets alive and checks where copied references lead.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/content/ContentFixture.h"
#include "engine/content/ContentTypes.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/scene/World.h"

// Authored references whose target another owner destroys read as empty,
// both where they were set and in copies made afterwards.

namespace {

using contenttest::ContentFixture;
using contenttest::EveryKind;
using contenttest::Link;
using contenttest::Palette;

// The id "child" serves two kinds of reference: target resolves to the object, link to the Link
// component on it.
constexpr const char* kHolder = R"({"template": {"name": "Holder", "components": [
  {"class": "EveryKind", "fields": {"palette": "Palettes/Warm", "target": "child", "link": "child",
                                    "targets": ["child"]}}],
  "children": [{"name": "Child", "id": "child", "components": [{"class": "Link"}]}]}})";

struct DeadReference : ::testing::Test {
  ContentFixture fixture;
  engine::ManualClock clock;
  engine::World world{clock};

  // Holder refers to the palette, so both files must be on disk before the first Spawn loads it.
  void SetUp() override {
    fixture.Write("Palettes/Warm", R"({"class": "Palette", "fields": {"main": [1, 0.5, 0]}})");
    fixture.Write("Holder", kHolder);
  }

  // Asks the store for the template on each call, because a kept reference would not outlast a
  // Reset of the store.
  EveryKind& Spawn() {
    auto& holder = static_cast<const engine::Template&>(fixture.store.Load("Holder"));
    return *engine::Instantiate(holder, world.ActiveScene()).GetComponent<EveryKind>();
  }
  // Run after every kill and before any check, since a destroyed target need not be gone until the
  // frame has been ticked.
  void EndFrame() {
    clock.Advance(1.0 / 60.0);
    world.Tick();
  }
};

struct Kill {
  const char* name;
  std::function<void(DeadReference&, EveryKind&)> kill;
  std::function<bool(const EveryKind&)> reads;  // the reference still reads as something
};

// Each check is true while any affected reference survives, so the first row demands that both
// target and targets[0] become empty. The last row resets the store to the same folder, dropping
// the assets but not their files.
const Kill kKills[] = {
    {"object reference, its object destroyed",
     [](DeadReference& t, EveryKind& k) { t.world.Destroy(*k.target); },
     [](const EveryKind& k) { return k.target != nullptr || k.targets.at(0) != nullptr; }},
    {"component reference, its component destroyed",
     [](DeadReference& t, EveryKind& k) { t.world.Destroy(*k.link); },
     [](const EveryKind& k) { return k.link != nullptr; }},
    {"component reference, its object destroyed",
     [](DeadReference& t, EveryKind& k) { t.world.Destroy(k.link->gameObject()); },
     [](const EveryKind& k) { return k.link != nullptr; }},
    {"asset reference, the store dropped its assets",
     [](DeadReference& t, EveryKind&) { t.fixture.store.Reset(t.fixture.assets.Path()); },
     [](const EveryKind& k) { return k.palette != nullptr; }},
};

TEST_F(DeadReference, ReadsAsEmptyOnceItsTargetIsDestroyed) {
  for (const Kill& c : kKills) {
    SCOPED_TRACE(c.name);
    EveryKind& holder = Spawn();
    // Without this, a reference that never resolved would pass the final check.
    ASSERT_TRUE(c.reads(holder));
    c.kill(*this, holder);
    EndFrame();
    EXPECT_FALSE(c.reads(holder));
  }
}

// A live tree copied after a target outside it died: the copy must not
// inherit a link to freed memory.
TEST_F(DeadReference, CopyOfATreeWhoseTargetIsGoneHoldsNothing) {
  for (const Kill& c : kKills) {
    SCOPED_TRACE(c.name);
    EveryKind& spawned = Spawn();
    // The source of the copy links to the spawned tree from outside it.
    engine::GameObject& source = world.ActiveScene().CreateObject("Source");
    auto& outside = source.AddComponent<EveryKind>();
    outside.target = spawned.target;
    outside.targets = spawned.targets;
    outside.link = spawned.link;
    outside.palette = spawned.palette;
    // The kill goes through the spawned tree, but its target is the one source refers to as well.
    c.kill(*this, spawned);
    EndFrame();
    engine::GameObject& copy = engine::Instantiate(source, world.ActiveScene());
    EXPECT_FALSE(c.reads(*copy.GetComponent<EveryKind>()));
  }
}

TEST_F(DeadReference, CopyStillPointsInsideItselfAndOutsideAtWhatLives) {
  EveryKind& spawned = Spawn();
  engine::GameObject& source = world.ActiveScene().CreateObject("Source");
  engine::GameObject& inner = source.CreateChild("Inner");
  auto& outside = source.AddComponent<EveryKind>();
  // One reference leads inside the copied tree and one outside it, so the copy must treat them
  // differently.
  outside.target = &inner;
  outside.link = spawned.link;
  engine::GameObject& copy = engine::Instantiate(source, world.ActiveScene());
  const auto& copied = *copy.GetComponent<EveryKind>();
  // The inner target moves to the copy's own child, while the link still names the very same
  // component.
  EXPECT_EQ(copied.target, copy.Children().at(0).get());
  EXPECT_EQ(copied.link, spawned.link.Get());
}

}  // namespace
