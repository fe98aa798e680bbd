#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/content/CallbackList.h"
#include "engine/core/Listeners.h"
#include "engine/core/Object.h"

namespace engine {
namespace {

// Writes through its own member, so a call after its destruction touches freed memory.
struct Owner : Object {
  explicit Owner(std::string* sharedLog) : log(sharedLog) {}
  void Hear(int value) { *log += std::to_string(value); }
  std::string* log;
};

TEST(Listeners, OfADestroyedOwnerAreNeverCalledAndLeaveTheList) {
  std::string log;
  auto owner = std::make_unique<Owner>(&log);
  Listeners<int> listeners;
  listeners.Add(owner.get(), &Owner::Hear);
  Owner* raw = owner.get();
  listeners.Add(*owner, [raw](int value) { raw->Hear(value * 10); });
  listeners.Add([&](int) { log += '.'; });
  listeners.Invoke(1);
  EXPECT_EQ(log, "110.");

  owner.reset();
  listeners.Invoke(2);
  EXPECT_EQ(log, "110..");
  listeners.ForEach([&](const auto&) { log += '!'; });
  EXPECT_EQ(log, "110..!") << "only the unowned listener is left";
}

TEST(Listeners, OneDestroyedDuringACallIsNotCalledAfterwards) {
  std::string log;
  auto later = std::make_unique<Owner>(&log);
  Listeners<int> listeners;
  listeners.Add([&](int) { later.reset(); });
  listeners.Add(later.get(), &Owner::Hear);

  listeners.Invoke(1);

  EXPECT_EQ(log, "");
}

TEST(CallbackListListeners, BoundToAnOwnerStopWithIt) {
  std::string log;
  auto owner = std::make_unique<Owner>(&log);
  CallbackListOf<int> list;
  Owner* raw = owner.get();
  list.AddListener(*owner, [raw](int value) { raw->Hear(value); });
  list.Invoke(1);
  owner.reset();
  list.Invoke(2);
  EXPECT_EQ(log, "1");
}

}  // namespace
}  // namespace engine
