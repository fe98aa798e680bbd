/*
 * Pins down how the event bus matches raises to subscriptions, how removal finds its entry, and
 * what happens when handlers change the subscriptions during a raise. Receivers append a letter to
 * a shared log, so one string shows who was called and in what order. Apart from the tests of enum
 * keys, keys come from EventTestKey, because subscriptions outlive a test unless removed. Where an
 * EventDisposal is used, it is declared after the receivers, so it unsubscribes them before they
 * are destroyed.
 */
#include <gtest/gtest.h>

#include <any>
#include <array>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/events/EventDisposal.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/EventTestKey.h"

namespace game {
namespace {

// Appends its name to a shared log when called; `then` runs once, on its first call.
struct Receiver : engine::Object {
  Receiver(std::string* sharedLog, char ownName, std::function<void()> onFirstCall)
      : log(sharedLog), name(ownName), then(std::move(onFirstCall)) {}

  std::string* log;
  char name;
  std::function<void()> then;

  // Logs before running `then`, so the letters of a nested raise come after the receiver's own.
  void Handle() {
    *log += name;
    // The exchange empties `then` before the call, so a nested raise that comes back to this
    // receiver cannot run the action again.
    if (then) std::exchange(then, nullptr)();
  }
  // A second operation with a mark of its own, to tell apart subscriptions that share a receiver.
  void Other() { *log += '?'; }
};

// Five raises leave "RR?": the string and the enum member both reach Handle, the bool and
// ObjectArray raises are on other channels, and MainEvents::Clear reaches Other, which was
// subscribed through MainEnumEvent::Clear.
TEST(EventManager, EnumMembersAndStringsNameTheSameNoArgumentEvent) {
  std::string log;
  Receiver receiver{&log, 'R', nullptr};
  EventDisposal disposal;
  AddTo(EventManager::Add(MainEnumEvent::Restart, &receiver, &Receiver::Handle), disposal);
  AddTo(EventManager::Add(MainEnumEvent::Clear, &receiver, &Receiver::Other), disposal);

  EventManager::Invoke("Restart");
  EventManager::Invoke(MainEnumEvent::Restart);
  EventManager::Invoke<bool>("Restart", true);
  EventManager::Invoke("Restart", ObjectArray{});
  EventManager::Invoke(MainEvents::Clear);

  EXPECT_EQ(log, "RR?");
}

// The channel follows the type argument of Invoke, not the type of the object passed in.
TEST(EventManager, TypedChannelIsTheStaticTypeOfTheRaise) {
  struct BaseData {
    int level = 0;
  };
  struct LevelData : BaseData {};
  const std::string key = EventTestKey();
  std::vector<int> seen;
  EventDisposal disposal;
  auto record = [&](const LevelData& data) { seen.push_back(data.level); };
  AddTo(EventManager::Add<LevelData>(key, record), disposal);

  LevelData data;
  data.level = 7;
  // The only one of the four raises that is on the handler's channel. The next passes the same
  // object as its base class, the third wraps it in std::any and the last has no payload, so 7 is
  // recorded once.
  EventManager::Invoke<LevelData>(key, data);
  EventManager::Invoke<BaseData>(key, data);
  EventManager::Invoke<std::any>(key, std::any(data));
  EventManager::Invoke(key);

  EXPECT_EQ(seen, std::vector<int>{7});
}

// Two equal entries give "AA", one removal leaves "A" for the second raise, and the third raise
// adds nothing, hence "AAA".
TEST(EventManager, DuplicatesAreEachCalledAndRemovedOneAtATime) {
  const std::string key = EventTestKey();
  std::string log;
  Receiver receiver{&log, 'A', nullptr};
  EventManager::Add(key, &receiver, &Receiver::Handle);
  EventManager::Add(key, &receiver, &Receiver::Handle);

  EventManager::Invoke(key);
  EventManager::Remove(key, &receiver, &Receiver::Handle);
  EventManager::Invoke(key);
  EventManager::Remove(key, &receiver, &Receiver::Handle);
  EventManager::Invoke(key);

  EXPECT_EQ(log, "AAA");
}

// An entry is found by its receiver together with its member function. A handler built anew from
// the same pair removes it, while a difference in either half leaves it in place, and the raise
// then logs "S".
TEST(EventManager, RemovalMatchesReceiverAndOperation) {
  std::string log;
  Receiver subscribed{&log, 'S', nullptr};
  Receiver other{&log, 'O', nullptr};
  struct Case {
    const char* what;
    std::function<void(EventKey)> remove;
    std::string expected;
  };
  const Case cases[] = {
      {"fresh handler, same pair",
       [&](EventKey key) { EventManager::Remove(key, Handler<>(&subscribed, &Receiver::Handle)); },
       ""},
      {"same pair, member form",
       [&](EventKey key) { EventManager::Remove(key, &subscribed, &Receiver::Handle); }, ""},
      {"other receiver",
       [&](EventKey key) { EventManager::Remove(key, &other, &Receiver::Handle); }, "S"},
      {"other operation",
       [&](EventKey key) { EventManager::Remove(key, &subscribed, &Receiver::Other); }, "S"},
  };
  for (const Case& c : cases) {
    // The case name makes the key unique, so the cases cannot see each other's entries.
    const std::string key = EventTestKey() + "." + c.what;
    EventDisposal disposal;
    AddTo(EventManager::Add(key, &subscribed, &Receiver::Handle), disposal);
    c.remove(key);
    log.clear();
    EventManager::Invoke(key);
    EXPECT_EQ(log, c.expected) << c.what;
  }
}

// Two handlers made from one lambda are not equal, since a lambda offers nothing to compare.
// Removing with the fresh handler therefore does nothing and the first raise counts 1; removing
// with `kept`, the handler that was added, works, and the second raise counts nothing.
TEST(EventManager, LambdaIsRemovedOnlyByItsOwnHandler) {
  const std::string key = EventTestKey();
  int calls = 0;
  auto count = [&calls] { ++calls; };
  Handler<> kept(count);
  DisposeContainer token = EventManager::Add(key, kept);

  EventManager::Remove(key, Handler<>(count));
  EventManager::Invoke(key);
  EventManager::Remove(key, kept);
  EventManager::Invoke(key);

  EXPECT_EQ(calls, 1);
}

// Kept at namespace scope because a free function has no receiver or capture through which to
// reach a local of the test.
int freeFunctionSum = 0;
void AddToFreeFunctionSum(const int& step) { freeFunctionSum += step; }

// A free function is matched by its address, so no handler has to be kept for the removal. Of two
// entries one is removed, the first raise adds 5 once, and after the second removal the sum stays
// at 5.
TEST(EventManager, FreeFunctionIsRemovedByAFreshHandler) {
  const std::string key = EventTestKey();
  DisposeContainer first = EventManager::Add<int>(key, &AddToFreeFunctionSum);
  DisposeContainer second = EventManager::Add<int>(key, &AddToFreeFunctionSum);

  EventManager::Remove<int>(key, &AddToFreeFunctionSum);
  EventManager::Invoke<int>(key, 5);
  // Written without the ampersand on purpose: the name turns into the same pointer, so both
  // spellings must match.
  EventManager::Remove<int>(key, AddToFreeFunctionSum);
  EventManager::Invoke<int>(key, 5);

  EXPECT_EQ(freeFunctionSum, 5);
}

// The raise must look at the list as it grows: F subscribes L while being called, and L is still
// reached, giving "FL" and not "F".
TEST(EventManager, HandlerAddedDuringARaiseIsCalledInThatRaise) {
  const std::string key = EventTestKey();
  std::string log;
  Receiver late{&log, 'L', nullptr};
  Receiver first{&log, 'F', [&] { EventManager::Add(key, &late, &Receiver::Handle); }};
  EventDisposal disposal;
  AddTo(EventManager::Add(key, &first, &Receiver::Handle), disposal);

  EventManager::Invoke(key);

  EXPECT_EQ(log, "FL");
  // The token of this subscription was not put into `disposal`, so the entry is removed by hand.
  EventManager::Remove(key, &late, &Receiver::Handle);
}

// Three receivers A, B, C subscribed in that order; one of them, on its first call, changes
// the subscriptions of the key being raised.
struct RaiseCase {
  const char* name;
  // Index of the receiver that acts: 0 is A, 1 is B, 2 is C.
  int actor;
  std::function<void(const std::string& key, std::array<Receiver, 3>& receivers)> action;
  // The whole log of the raise in which the action runs, including any raise nested in it.
  std::string firstRaise;
  // The log of a following raise, which shows the subscriptions the action left behind.
  std::string secondRaise;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const RaiseCase& raiseCase, std::ostream* out) { *out << raiseCase.name; }

class ChangeDuringRaise : public ::testing::TestWithParam<RaiseCase> {};

// Takes off one entry of the receiver, using the same pair of receiver and operation it was added
// with.
void RemoveReceiver(const std::string& key, Receiver& receiver) {
  EventManager::Remove(key, &receiver, &Receiver::Handle);
}

// Every case goes through the same two raises, the first with the change in the middle and the
// second without one.
TEST_P(ChangeDuringRaise, CallsEveryHandlerStillSubscribedOnce) {
  const RaiseCase& param = GetParam();
  const std::string key = EventTestKey();
  std::string log;
  std::array<Receiver, 3> receivers{{{&log, 'A', nullptr}, {&log, 'B', nullptr}, {&log, 'C', nullptr}}};
  EventDisposal disposal;
  for (Receiver& receiver : receivers) {
    AddTo(EventManager::Add(key, &receiver, &Receiver::Handle), disposal);
  }
  // Set only now because the action needs the finished array. Everything it refers to lives until
  // the end of the test, past both raises.
  receivers[param.actor].then = [&] { param.action(key, receivers); };

  EventManager::Invoke(key);
  EXPECT_EQ(log, param.firstRaise);
  log.clear();
  EventManager::Invoke(key);
  EXPECT_EQ(log, param.secondRaise);
}

// The cases shift the list around the position of the raise. When B removes A, for example, C
// moves from index 2 to 1, and a loop that merely counted on would miss it; the expected "ABC"
// rules that out. When A removes B, B has not been called yet and must be skipped, giving "AC".
INSTANTIATE_TEST_SUITE_P(
    EventManager, ChangeDuringRaise,
    ::testing::Values(
        RaiseCase{"RemovesItself", 0, [](auto& key, auto& r) { RemoveReceiver(key, r[0]); },
                  "ABC", "BC"},
        RaiseCase{"RemovesTheNext", 0, [](auto& key, auto& r) { RemoveReceiver(key, r[1]); },
                  "AC", "AC"},
        RaiseCase{"RemovesAnEarlierOne", 1, [](auto& key, auto& r) { RemoveReceiver(key, r[0]); },
                  "ABC", "BC"},
        RaiseCase{"LastRemovesItself", 2, [](auto& key, auto& r) { RemoveReceiver(key, r[2]); },
                  "ABC", "AB"},
        RaiseCase{"RemovesAndAddsAgain", 1,
                  [](auto& key, auto& r) {
                    // C leaves and joins again at the end before its turn has come, so it must be
                    // called once, not twice and not left out.
                    RemoveReceiver(key, r[2]);
                    EventManager::Add(key, &r[2], &Receiver::Handle);
                  },
                  "ABC", "ABC"},
        RaiseCase{"RemovesItselfAndRaisesAgain", 0,
                  [](auto& key, auto& r) {
                    // A logs and leaves, the nested raise calls B and C, and the outer raise then
                    // goes on with B and C as well, hence "ABCBC". Removing A first also keeps the
                    // nested raise from calling it.
                    RemoveReceiver(key, r[0]);
                    EventManager::Invoke(key);
                  },
                  "ABCBC", "BC"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// An exception from B must reach the caller of Invoke, and C is not called in that raise. The
// removal of A made just before the throw must still hold afterwards.
TEST(EventManager, HandlerExceptionEndsTheRaiseAndReachesTheRaiser) {
  const std::string key = EventTestKey();
  std::string log;
  std::array<Receiver, 3> receivers{{{&log, 'A', nullptr}, {&log, 'B', nullptr}, {&log, 'C', nullptr}}};
  receivers[1].then = [&] {
    RemoveReceiver(key, receivers[0]);
    throw std::runtime_error("handler failed");
  };
  EventDisposal disposal;
  for (Receiver& receiver : receivers) {
    AddTo(EventManager::Add(key, &receiver, &Receiver::Handle), disposal);
  }

  EXPECT_THROW(EventManager::Invoke(key), std::runtime_error);
  EXPECT_EQ(log, "AB");
  log.clear();
  EventManager::Invoke(key);
  // B's action was used up by the first call, so this raise runs to its end. "BC" shows that A is
  // gone and that the interrupted raise left the key usable.
  EXPECT_EQ(log, "BC");
}

// The receiver keeps the address of the elements and the test compares it with the vector's own,
// which proves that the array is handed on without a copy. The lambda checks the count through the
// other kind of handler.
TEST(EventManager, ObjectArrayReachesHandlersUnchanged) {
  struct ArgsReceiver : engine::Object {
    const std::any* seen = nullptr;
    void Handle(ObjectArray args) { seen = args.data(); }
  };
  const std::string key = EventTestKey();
  ArgsReceiver receiver;
  std::size_t lambdaCount = 0;
  EventDisposal disposal;
  AddTo(EventManager::Add(key, &receiver, &ArgsReceiver::Handle), disposal);
  AddTo(EventManager::Add(key, [&](ObjectArray args) { lambdaCount = args.size(); }), disposal);

  const std::vector<std::any> args{1, std::string("two")};
  EventManager::Invoke(key, args);

  EXPECT_EQ(receiver.seen, args.data());
  EXPECT_EQ(lambdaCount, 2u);
}

// Nothing has been subscribed under this key, so raises and removals on the plain, ObjectArray and
// double channels must all pass quietly.
TEST(EventManager, UnknownKeysAndHandlersAreIgnored) {
  const std::string key = EventTestKey();
  std::string log;
  Receiver receiver{&log, 'A', nullptr};
  EXPECT_NO_THROW({
    EventManager::Invoke(key);
    EventManager::Invoke(key, ObjectArray{});
    EventManager::Invoke<double>(key, 1.0);
    EventManager::Remove(key, &receiver, &Receiver::Handle);
    EventManager::Remove<double>(key, [](double) {});
  });
}

// Enum keys are turned into member names, so a value that has none cannot be a key. The message
// must give both the enum's type and the number.
TEST(EventManager, UndeclaredEnumValueIsRefusedAsAKey) {
  try {
    EventManager::Invoke(static_cast<CameraEM>(9));
    // Reached only if Invoke returns normally; without it the test would pass when nothing is
    // thrown.
    FAIL() << "expected std::invalid_argument";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "CameraEM value 9 has no member name to key an event with");
  }
}

}  // namespace
}  // namespace game
