/*
 * Checks events that live as assets and pass a call on to whoever is registered with them. The
 * scene's listeners register with events named by path, and the tests raise those through a sender
 * or on the asset itself, then read the probes' log. Further tests use events made in code to
 * cover changes to the listener set during a raise and listeners destroyed while still registered.
 * The last one loads plain variable assets.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/core/WiringStage.h"
#include "game/core/assetevents/BoolEvent.h"
#include "game/core/assetevents/FloatVariable.h"
#include "game/core/assetevents/IntEvent.h"
#include "game/core/assetevents/IntVariable.h"
#include "game/core/assetevents/VoidEvent.h"
#include "game/core/assetevents/VoidListener.h"
#include "game/core/assetevents/VoidSender.h"

namespace {

using gametest::WiringProbe;
using Log = std::vector<std::string>;

// Two objects listen to the same events; each listener calls its object's probe.
constexpr const char* kListeners = R"({"objects": [
  {"name": "First", "id": "first", "components": [{"class": "WiringProbe"},
    {"class": "VoidListener", "fields": {"_gameEvent": "Events/Ping", "_eventResponse": [{"target": "first", "method": "Ping"}]}},
    {"class": "IntListener", "fields": {"_gameEvent": "Events/Score", "_eventResponse": [{"target": "first", "method": "Count"}]}},
    {"class": "BoolListener", "fields": {"_gameEvent": "Events/Ready", "_eventResponse": [{"target": "first", "method": "Flag"}]}}]},
  {"name": "Second", "id": "second", "components": [{"class": "WiringProbe"},
    {"class": "VoidListener", "fields": {"_gameEvent": "Events/Ping", "_eventResponse": [{"target": "second", "method": "Ping"}]}},
    {"class": "IntListener", "fields": {"_gameEvent": "Events/Score", "_eventResponse": [{"target": "second", "method": "Count"}]}}]},
  {"name": "Sender", "components": [{"class": "VoidSender", "fields": {"_event": "Events/Ping"}}]}
]})";

struct AssetEvents : ::testing::Test {
  gametest::WiringStage stage;

  // The event files are written before the scene is loaded, because its listeners and sender refer
  // to them by path.
  void SetUp() override {
    stage.Write("Events/Ping", R"({"class": "VoidEvent"})");
    stage.Write("Events/Score", R"({"class": "IntEvent", "fields": {"_value": 7}})");
    stage.Write("Events/Ready", R"({"class": "BoolEvent", "fields": {"_value": true}})");
    stage.Load(kListeners);
  }
  template <class E>
  static E& Event(const std::string& path) {
    // Loading a path again yields the same asset the scene's listeners registered with, so raising
    // it here reaches them. A wrong class makes the cast throw.
    return dynamic_cast<E&>(gametest::ConfigFixture::Store().Load(path));
  }
};

TEST_F(AssetEvents, TwoVoidListenersBothHearASendAndOnlyTheOtherOnceOneIsDisabled) {
  auto& sender = stage.Get<game::VoidSender>("Sender");
  sender.Send();
  EXPECT_EQ(WiringProbe::Take(), (Log{"First.Ping", "Second.Ping"}));

  stage.Get<game::VoidListener>("First").SetEnabled(false);
  sender.Send();
  EXPECT_EQ(WiringProbe::Take(), (Log{"Second.Ping"}));
}

TEST_F(AssetEvents, AListenerIsRegisteredOnceHoweverOftenAndOneDisableUnregistersIt) {
  auto& ping = Event<game::VoidEvent>("Events/Ping");
  auto& first = stage.Get<game::VoidListener>("First");
  ping.RegisterListener(&first);
  ping.RegisterListener(&first);
  // The scene has already registered First and Second. The two extra calls add nothing, so the
  // count stays at 2 and a single disable brings it to 1.
  EXPECT_EQ(ping.ListenerCount(), 2u);

  first.SetEnabled(false);
  EXPECT_EQ(ping.ListenerCount(), 1u);
  ping.Invoke();
  EXPECT_EQ(WiringProbe::Take(), (Log{"Second.Ping"}));
}

// The first raise sends the authored 7 and the second its argument 3, each to both listeners in
// order. Just one object listens to "Events/Ready", so the flag appears once.
TEST_F(AssetEvents, InvokeWithoutArgumentDeliversTheAuthoredValueToEveryListener) {
  Event<game::IntEvent>("Events/Score").Invoke();
  Event<game::IntEvent>("Events/Score").Invoke(3);
  Event<game::BoolEvent>("Events/Ready").Invoke();
  EXPECT_EQ(WiringProbe::Take(),
            (Log{"First.Count(7)", "Second.Count(7)", "First.Count(3)", "Second.Count(3)", "First.Flag(true)"}));
}

// A listener from code that runs whatever the test gives it.
struct CodeListener : game::IGameEventListener<int> {
  std::string name;
  Log& log;
  // Runs after the value has been logged; the empty default lets OnEventInvoked call it without a
  // check.
  std::function<void()> also = [] {};
  CodeListener(std::string n, Log& l) : name(std::move(n)), log(l) {}
  void OnEventInvoked(int value) override {
    log.push_back(name + std::to_string(value));
    also();
  }
};

// Changing the set during a raise: those removed are not called any more,
// those added wait for the next raise, the rest are called as usual.
TEST(AssetEventListenerSet, MayChangeWhileTheEventIsRaised) {
  game::IntEvent event;
  Log log;
  CodeListener a("a", log), b("b", log), c("c", log), late("late", log);
  for (CodeListener* listener : {&a, &b, &c}) event.RegisterListener(listener);
  // Runs inside the raise, while the event is going through its listeners. It removes the listener
  // being called and one not yet reached, and adds a new one.
  a.also = [&] {
    event.UnregisterListener(&a);
    event.UnregisterListener(&b);
    event.RegisterListener(&late);
  };

  event.Invoke(1);
  EXPECT_EQ(log, (Log{"a1", "c1"}));
  event.Invoke(2);
  // The second raise finds c and late, so it adds "c2" and "late2" to the two entries from before.
  EXPECT_EQ(log, (Log{"a1", "c1", "c2", "late2"}));
}

// A component that registers with an event when it wakes and never unregisters.
class ForgetfulListener final : public engine::Component, public game::IGameEventListener<int> {
 public:
  // Static because AddComponent takes no arguments and Awake already needs the event.
  static inline game::IntEvent* event = nullptr;
  // Static so that it can still be read once the component is gone.
  static inline int heard = 0;
  // Through its own member, so a call after its destruction touches freed memory.
  void OnEventInvoked(int value) override {
    _ownTotal += value;
    heard = _ownTotal;
  }

 protected:
  void Awake() override { event->RegisterListener(this); }

 private:
  int _ownTotal = 0;
};

TEST(AssetEventListenerSet, ADestroyedListenerThatNeverUnregisteredIsNotCalled) {
  gametest::WiringStage stage;
  game::IntEvent event;
  // Must be set before AddComponent, whose Awake registers through this pointer.
  ForgetfulListener::event = &event;
  ForgetfulListener::heard = 0;
  engine::GameObject& object = stage.world.ActiveScene().CreateObject("Forgetful");
  object.AddComponent<ForgetfulListener>();
  event.Invoke(1);
  ASSERT_EQ(ForgetfulListener::heard, 1);

  stage.world.Destroy(object);
  // Lets the queued destruction happen, so the next raise meets a listener that no longer exists.
  stage.Frame();
  event.Invoke(1);

  // A further call would have raised the total from 1 to 2. The count of 0 below shows that the
  // dead entry no longer counts as a listener either.
  EXPECT_EQ(ForgetfulListener::heard, 1);
  EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST(GameVariables, HoldTheirAuthoredValues) {
  gametest::WiringStage stage;
  stage.Write("Variables/Lives", R"({"class": "IntVariable", "fields": {"Value": 3}})");
  stage.Write("Variables/Speed", R"({"class": "FloatVariable", "fields": {"Value": 1.5}})");
  auto& store = gametest::ConfigFixture::Store();
  EXPECT_EQ(dynamic_cast<game::IntVariable&>(store.Load("Variables/Lives")).Value, 3);
  // 1.5 has an exact float value, so comparing for equality is sound here.
  EXPECT_EQ(dynamic_cast<game::FloatVariable&>(store.Load("Variables/Speed")).Value, 1.5f);
}

}  // namespace
