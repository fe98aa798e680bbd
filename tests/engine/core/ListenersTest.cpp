/*
 * Checks that listeners bound to an Object stop being called once it is destroyed, and that a list
 * may change while it is being called. Each listener writes to a shared log, whose text shows who
 * was called and in what order.
 */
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
  // The captured raw pointer dangles after owner.reset(); only the binding to *owner keeps the
  // lambda from being called then.
  listeners.Add(*owner, [raw](int value) { raw->Hear(value * 10); });
  listeners.Add([&](int) { log += '.'; });
  listeners.Invoke(1);
  // "1" from the member function, "10" from the lambda, then the dot.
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
  // Runs first and destroys the next listener's owner, so checking owners once before the walk
  // would be too early.
  listeners.Add([&](int) { later.reset(); });
  listeners.Add(later.get(), &Owner::Hear);

  listeners.Invoke(1);

  EXPECT_EQ(log, "");
}

// Calls walk the list in place: the running listener may remove itself or others, add new ones
// (heard from the next call on) and call the list again.
TEST(Listeners, ChangesDuringACallTakeEffectAsTheyAreMadeWithoutDisturbingTheWalk) {
  std::string log;
  Listeners<int> listeners;
  ListenerToken self{};
  ListenerToken second{};
  // The token is captured by reference because it is assigned only after Add returns.
  self = listeners.Add([&](int value) {
    log += 'a';
    listeners.Remove(self);
    listeners.Remove(second);
    listeners.Add([&](int) { log += 'n'; });
    if (value == 1) listeners.Invoke(2);
  });
  second = listeners.Add([&](int) { log += 'b'; });
  listeners.Add([&](int value) { log += std::to_string(value); });

  listeners.Invoke(1);
  // The first listener logs "a"; its nested call logs "2" and "n"; then the outer walk goes on and
  // logs "1", passing over the newcomer.
  EXPECT_EQ(log, "a2n1") << "the nested call skips both removed ones and, a call of its own, hears the added one";
  log.clear();
  listeners.Invoke(3);
  EXPECT_EQ(log, "3n") << "the added one is heard from the next call, the removed never again";
  EXPECT_FALSE(listeners.Empty());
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
