/*
 * Checks that a subscription ends with its receiver even if nobody unsubscribes. The first suite
 * tries the ways of subscribing one by one: raise while the receiver lives, destroy it, raise
 * again. The tests after it cover a new object at an old address, a receiver destroyed in the
 * middle of a raise, and a component destroyed by its world. The logs and counters live outside
 * the receivers, so they can still be read once the receivers are gone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "game/core/events/EventDisposal.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/EventTestKey.h"
#include "game/core/events/Notification.h"

namespace game {
namespace {

// Stands for a component: an engine Object whose calls write through its own members, so a
// call after its destruction reads freed memory.
struct Listener : engine::Object {
  explicit Listener(std::string* sharedLog) : log(sharedLog) {}
  void Hear() { *log += 'L'; }
  void HearFlag(const bool& flag) { *log += flag ? 'T' : 'F'; }

  // Points to a string owned by the test, which outlives the listener.
  std::string* log;
};

struct Form {
  const char* name;
  // Subscribes `listener` under `key` the way one kind of owner does, forgetting to unsubscribe;
  // the returned token is held, never run, so only the receiver's death can end it.
  std::function<std::optional<DisposeContainer>(const std::string& key, Listener& listener)> subscribe;
  // Raises on the channel that `subscribe` used; a raise on another one would pass the silence
  // checks without testing anything.
  std::function<void(const std::string& key)> raise;
};

// Lets GoogleTest show a form by its name when a case fails.
void PrintTo(const Form& form, std::ostream* out) { *out << form.name; }

// The two forms on notifications share these objects and ignore the key. They have one
// notification each, so neither can hear the other's raise.
const Notification<> kNotification;
const Notification<bool> kFlagNotification;

const Form kForms[] = {
    {"MemberOnTheNoArgumentChannel",
     [](const std::string& key, Listener& l) -> std::optional<DisposeContainer> {
       EventManager::Add(key, &l, &Listener::Hear);
       return std::nullopt;
     },
     [](const std::string& key) { EventManager::Invoke(key); }},
    {"MemberOnATypedChannel",
     [](const std::string& key, Listener& l) -> std::optional<DisposeContainer> {
       EventManager::Add<bool>(key, &l, &Listener::HearFlag);
       return std::nullopt;
     },
     [](const std::string& key) { EventManager::Invoke<bool>(key, true); }},
    {"LambdaBoundToItsOwner",
     [](const std::string& key, Listener& l) -> std::optional<DisposeContainer> {
       // The lambda holds only a bare reference to the listener; naming the listener as the
       // handler's receiver is what ends the subscription with it.
       return EventManager::Add(key, Handler<>(&l, [&l] { l.Hear(); }));
     },
     [](const std::string& key) { EventManager::Invoke(key); }},
    {"MemberOnAClassNotification",
     [](const std::string&, Listener& l) -> std::optional<DisposeContainer> {
       kNotification.Add(&l, &Listener::Hear);
       return std::nullopt;
     },
     [](const std::string&) { kNotification.Invoke(); }},
    {"LambdaOnATypedClassNotification",
     [](const std::string&, Listener& l) -> std::optional<DisposeContainer> {
       return kFlagNotification.Add(Handler<bool>(&l, [&l](bool flag) { l.HearFlag(flag); }));
     },
     [](const std::string&) { kFlagNotification.Invoke(false); }},
};

class ForgottenSubscription : public ::testing::TestWithParam<Form> {};

// Each call adds one letter, 'L', 'T' or 'F' depending on the form, so the log's length counts the
// calls whatever the form.
TEST_P(ForgottenSubscription, OfADestroyedReceiverIsNeverCalled) {
  const Form& form = GetParam();
  const std::string key = EventTestKey();
  std::string log;
  auto listener = std::make_unique<Listener>(&log);
  // Held to the end of the test for the forms that return one, and left unused while the raises
  // after the destruction are checked.
  std::optional<DisposeContainer> token = form.subscribe(key, *listener);
  form.raise(key);
  // Without this check a form that never subscribed at all would pass.
  EXPECT_EQ(log.size(), 1u) << "heard while alive";

  listener.reset();
  // Raised twice, so that both the first raise to meet the dead subscription and a later one are
  // checked.
  form.raise(key);
  form.raise(key);
  EXPECT_EQ(log.size(), 1u) << "a destroyed receiver was called";
  // Running the token after its receiver has died must do no harm either.
  if (token) token->Invoke();
}

INSTANTIATE_TEST_SUITE_P(Bus, ForgottenSubscription, ::testing::ValuesIn(kForms),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Receivers cannot be told apart by address alone. Here the new listener has the address and the
// operation of the dead one, so a plain comparison of pointers would mistake one for the other,
// both in a raise and in a removal.
TEST(ReceiverIdentity, ANewObjectAtADestroyedOnesAddressIsNotTakenForIt) {
  const std::string key = EventTestKey();
  std::string log;
  std::optional<Listener> slot;
  slot.emplace(&log);
  DisposeContainer oldToken = EventManager::Add(key, &*slot, &Listener::Hear);
  // Destroys the listener but keeps its storage, and the old subscription is deliberately not
  // removed.
  slot.reset();
  slot.emplace(&log);  // the same storage, so the same address
  EventManager::Add(key, &*slot, &Listener::Hear);

  EventManager::Invoke(key);
  // One live subscription gives one 'L'; had the dead one been called as well, the log would be
  // "LL".
  EXPECT_EQ(log, "L") << "the dead subscription reached the new object";
  // If this removed the new entry, the next raise would add nothing and the log would stay at "L".
  oldToken.Invoke();
  EventManager::Invoke(key);
  EXPECT_EQ(log, "LL") << "the dead subscription's token removed the new one";
  EventManager::Remove(key, &*slot, &Listener::Hear);
}

// Whether a receiver is alive must be checked just before its call, not once when the raise
// begins.
TEST(ReceiverIdentity, ARaiseThatDestroysALaterReceiverSkipsIt) {
  const std::string key = EventTestKey();
  std::string log;
  auto later = std::make_unique<Listener>(&log);
  EventDisposal disposal;
  // Subscribed before the listener, so it runs first and the listener is destroyed while its own
  // entry is still waiting for its turn.
  AddTo(EventManager::Add(key, [&] { later.reset(); }), disposal);
  EventManager::Add(key, later.get(), &Listener::Hear);

  EventManager::Invoke(key);

  EXPECT_EQ(log, "");
}

// Subscribes when it wakes and never unsubscribes.
class ForgetfulComponent final : public engine::Component {
 public:
  // Set by the test before the component is added, since Awake takes no arguments.
  static inline std::string key;
  // Static, so the count can be read after the component has been destroyed.
  static inline int heard = 0;

 protected:
  void Awake() override { EventManager::Add(key, this, &ForgetfulComponent::Hear); }

 private:
  // Goes through a member so that a call after destruction would touch the dead component. The
  // first call adds 1, and a second on the same component would add 2.
  void Hear() { heard += ++_ownCalls; }
  int _ownCalls = 0;
};

// Uses a real world and a clock moved by hand, so the component is created and destroyed the way
// the engine does it.
TEST(ReceiverLifetime, AForgottenSubscriptionOfADestroyedComponentIsNotCalled) {
  engine::ManualClock clock;
  engine::World world{clock};
  ForgetfulComponent::key = EventTestKey();
  ForgetfulComponent::heard = 0;
  engine::GameObject& object = world.ActiveScene().CreateObject("Forgetful");
  object.AddComponent<ForgetfulComponent>();
  EventManager::Invoke(ForgetfulComponent::key);
  // Shows that Awake ran and subscribed; the later check would mean nothing otherwise, so the test
  // stops here on failure.
  ASSERT_EQ(ForgetfulComponent::heard, 1);

  world.Destroy(object);
  // The clock moves on and the world ticks before the next raise, so that a destruction put off
  // until a tick has been carried out as well.
  clock.Advance(0.02);
  world.Tick();
  EventManager::Invoke(ForgetfulComponent::key);

  EXPECT_EQ(ForgetfulComponent::heard, 1);
}

}  // namespace
}  // namespace game
