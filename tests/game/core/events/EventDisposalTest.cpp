/*
 * Covers the tokens that end a subscription and the EventDisposal that gathers them. A
 * DisposeContainer runs its callback at most once, however many copies are invoked, and
 * EventDisposal runs its containers on Dispose or when destroyed.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "game/core/events/DisposeContainer.h"
#include "game/core/events/EventDisposal.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/EventTestKey.h"

namespace game {
namespace {

struct Counter : engine::Object {
  int calls = 0;
  void Count() { ++calls; }
};

// Three calls on two copies give one run, so the copies must share the record of having run.
TEST(EventDisposal, ContainerRunsItsCallbackOnceAcrossCopies) {
  int runs = 0;
  DisposeContainer container([&] { ++runs; });
  DisposeContainer copy = container;

  container.Invoke();
  container.Invoke();
  copy.Invoke();

  EXPECT_EQ(runs, 1);
}

// The same pair is subscribed twice, so a token that ran again would take away the other entry.
// After `first` has run three times, twice directly and once through the disposal, the raise must
// still reach `second`, giving 1.
TEST(EventDisposal, ContainersAlreadyRunRemoveNothingMore) {
  const std::string key = EventTestKey();
  Counter counter;
  EventDisposal disposal;
  DisposeContainer first = AddTo(EventManager::Add(key, &counter, &Counter::Count), disposal);
  DisposeContainer second = EventManager::Add(key, &counter, &Counter::Count);

  first.Invoke();
  first.Invoke();
  disposal.Dispose();
  EventManager::Invoke(key);
  EXPECT_EQ(counter.calls, 1);

  // With the remaining entry gone as well, the raise adds nothing and the count stays at 1.
  second.Invoke();
  EventManager::Invoke(key);
  EXPECT_EQ(counter.calls, 1);
}

TEST(EventDisposal, DisposeRunsContainersInOrderIncludingOnesAddedMeanwhile) {
  std::string log;
  EventDisposal disposal;
  disposal.Add(DisposeContainer([&] {
    log += '1';
    // Added while Dispose is under way, this container goes behind the one that logs '2', hence
    // "123".
    disposal.Add(DisposeContainer([&] { log += '3'; }));
  }));
  disposal.Add(DisposeContainer([&] { log += '2'; }));

  disposal.Dispose();
  // A second Dispose finds nothing left to run, otherwise the log would grow past three digits.
  disposal.Dispose();

  EXPECT_EQ(log, "123");
}

TEST(EventDisposal, DestroyingItUnsubscribes) {
  const std::string key = EventTestKey();
  Counter counter;
  {
    // The inner scope ends before the raises, so the destructor alone must remove both the plain
    // and the bool subscription.
    EventDisposal disposal;
    AddTo(EventManager::Add(key, &counter, &Counter::Count), disposal);
    AddTo(EventManager::Add<bool>(key, [&](bool) { counter.Count(); }), disposal);
  }

  EventManager::Invoke(key);
  EventManager::Invoke<bool>(key, true);

  EXPECT_EQ(counter.calls, 0);
}

}  // namespace
}  // namespace game
