/*
 * Checks that engine::Handle refers to an Object without owning it and reads as null once that
 * object is destroyed. The tests destroy objects through their unique_ptr and then ask the
 * handles, including ones converted to another type.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Object.h"

namespace {

using engine::Handle;
using engine::Object;

struct Thing : Object {};
struct Special : Thing {};

TEST(Handle, ReadsAsEmptyOnceItsTargetIsGone) {
  auto thing = std::make_unique<Thing>();
  Handle<Thing> handle = thing.get();
  // Converted while the object lives, so the conversion must carry over what ties the handle to
  // that lifetime.
  Handle<const Thing> view = handle;
  EXPECT_EQ(handle.Get(), thing.get());
  EXPECT_TRUE(handle);
  thing.reset();
  EXPECT_EQ(handle.Get(), nullptr);
  EXPECT_EQ(view.Get(), nullptr);
  EXPECT_FALSE(handle);
  EXPECT_TRUE(handle == nullptr);
  EXPECT_TRUE(Handle<Thing>() == nullptr);
}

// The next object often gets the freed memory and the freed slot: an old
// handle must not wake up pointing at it.
TEST(Handle, AnOldHandleNeverReachesWhatTookItsPlace) {
  // Reuse of memory is up to the allocator; many rounds make it likely to happen.
  for (int i = 0; i < 100; ++i) {
    auto first = std::make_unique<Thing>();
    Handle<Thing> old = first.get();
    first.reset();
    auto second = std::make_unique<Thing>();
    Handle<Thing> fresh = second.get();
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_EQ(fresh.Get(), second.get());
    EXPECT_FALSE(old == fresh);
  }
}

TEST(Handle, EqualWhenNamingTheSameLifetime) {
  auto special = std::make_unique<Special>();
  Handle<Special> exact = special.get();
  Handle<Thing> base = exact;
  EXPECT_EQ(base.Get(), special.get());
  EXPECT_TRUE(base == Handle<Thing>(special.get()));
  EXPECT_TRUE(base == special.get());
  auto other = std::make_unique<Thing>();
  EXPECT_FALSE(base == Handle<Thing>(other.get()));
  EXPECT_FALSE(base == nullptr);
}

TEST(Handle, SurvivesTheTableGrowingUnderIt) {
  std::vector<std::unique_ptr<Thing>> things;
  std::vector<Handle<Thing>> handles;
  for (int i = 0; i < 5000; ++i) {
    things.push_back(std::make_unique<Thing>());
    handles.emplace_back(things.back().get());
  }
  for (std::size_t i = 0; i < things.size(); i += 2) things[i].reset();
  // Objects at even places are gone and their unique_ptr is null, so one comparison covers both
  // the emptied handles and the surviving ones.
  for (std::size_t i = 0; i < things.size(); ++i) EXPECT_EQ(handles[i].Get(), things[i].get()) << i;
}

}  // namespace
