/*
 * Checks a static registry that finds components by their game object, with a separate table for
 * each class. An entry is keyed by the object's id, so the object, the id or another of its
 * components leads to the same element. The tables outlive a single test, which is why tests
 * remove what they add.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "game/persistence/ComponentStorage.h"

namespace {

using game::ComponentStorage;

struct Collectable : engine::Component {};
// No test may ever add this class: a table made for it would last for the process and break the
// check that none exists.
struct NeverStored : engine::Component {};

// Registers itself for as long as it exists, as the game's registrants do.
struct SelfRegistering : engine::Component {
  void Awake() override { ComponentStorage::Add(*this); }
  // The class is named explicitly so that removal addresses the same table that Add chose from the
  // type of *this.
  void OnDestroy() override { ComponentStorage::Remove<SelfRegistering>(*this); }
};

// Members are initialised in this order: the world needs the clock, and the object needs the
// world.
struct ComponentStorageStage {
  engine::ManualClock clock;
  engine::World world{clock};
  engine::GameObject& object = world.ActiveScene().CreateObject("coin");
};

TEST(ComponentStorage, FirstRegistrationOfAnObjectWinsUntilRemoved) {
  ComponentStorageStage s;
  auto& first = s.object.AddComponent<Collectable>();
  auto& second = s.object.AddComponent<Collectable>();
  ComponentStorage::Add(first);
  ComponentStorage::Add(second);
  EXPECT_EQ(ComponentStorage::GetElement<Collectable>(s.object), &first);
  EXPECT_EQ(ComponentStorage::GetElement<Collectable>(ComponentStorage::GetId(s.object)), &first);
  EXPECT_EQ(ComponentStorage::GetElement<Collectable>(second), &first) << "by any component of the object";

  // Removal goes by object too, so passing the second component drops the entry that holds the
  // first.
  ComponentStorage::Remove<Collectable>(second);
  // Starts non-null to show that a failed lookup resets it.
  Collectable* found = &first;
  EXPECT_FALSE(ComponentStorage::TryGetElement(s.object, found));
  EXPECT_EQ(found, nullptr);
  ComponentStorage::Remove<Collectable>(s.object);  // not registered any more: nothing happens
}

TEST(ComponentStorage, UnknownClassReadsEmptyWithoutMakingATable) {
  ComponentStorageStage s;
  EXPECT_EQ(ComponentStorage::GetElement<NeverStored>(s.object), nullptr);
  ComponentStorage::Remove<NeverStored>(s.object);
  EXPECT_FALSE(ComponentStorage::HasTable<NeverStored>());
}

TEST(ComponentStorage, TheClassAtTheCallSiteSelectsTheTable) {
  ComponentStorageStage s;
  auto& element = s.object.AddComponent<Collectable>();
  // The explicit argument files the element under the base class, where a lookup by its own class
  // does not find it.
  ComponentStorage::Add<engine::Component>(element);
  EXPECT_EQ(ComponentStorage::GetElement<engine::Component>(s.object), &element);
  EXPECT_EQ(ComponentStorage::GetElement<Collectable>(s.object), nullptr);
  ComponentStorage::Remove<engine::Component>(s.object);
}

TEST(ComponentStorage, DestroyedRegistrantIsNotFoundAfterwards) {
  ComponentStorageStage s;
  s.object.AddComponent<SelfRegistering>();
  // Taken now, because the object can no longer be asked once it is destroyed.
  int id = ComponentStorage::GetId(s.object);
  ASSERT_NE(ComponentStorage::GetElement<SelfRegistering>(id), nullptr);
  s.world.Destroy(s.object);
  s.world.FlushDestroyed();
  EXPECT_EQ(ComponentStorage::GetElement<SelfRegistering>(id), nullptr);
}

}  // namespace
