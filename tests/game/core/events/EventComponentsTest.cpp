/*
 * Runs the authored event components against the event bus. Each test starts from a freshly loaded
 * stage, raises events through sender components or directly on EventManager, and compares the
 * calls recorded by the probe, in order. The same name is often raised on several channels, so the
 * expected log shows which channel a listener is really on. WiringProbe::Take also starts the log
 * anew, so each later check sees only the calls made since the one before.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/core/WiringStage.h"
#include "game/core/actions/SendCallbackListAction.h"
#include "game/core/events/CompositeCustomVoidListener.h"
#include "game/core/events/CustomBoolSender.h"
#include "game/core/events/CustomVoidSender.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/MainEventListener.h"
#include "game/core/events/MainEventSender.h"
#include "game/core/events/Void.h"

namespace {

using game::EventManager;
using gametest::WiringProbe;
using Log = std::vector<std::string>;

// Bus listeners that call the probe, senders, and a relay whose callback
// list calls the senders.
constexpr const char* kBusWiring = R"({"objects": [
  {"name": "Probe", "id": "probe", "components": [{"class": "WiringProbe"}]},
  {"name": "Main", "components": [
    {"class": "MainEventListener", "fields": {"_event": "Restart", "_callback": [{"target": "probe", "method": "Ping"}]}},
    {"class": "MainEventSender", "id": "mainSender", "fields": {"_event": "Restart"}}]},
  {"name": "Flags", "components": [
    {"class": "CustomBoolListener", "fields": {"_eventName": "WiringFlag", "_callback": [{"target": "probe", "method": "Flag"}]}},
    {"class": "CustomBoolSender", "id": "flagSender", "fields": {"_eventName": "WiringFlag"}}]},
  {"name": "Counts", "components": [
    {"class": "CustomIntListener", "fields": {"_eventName": "WiringCount", "_callback": [{"target": "probe", "method": "Count"}]}}]},
  {"name": "Composite", "components": [
    {"class": "CompositeCustomVoidListener", "fields": {"_events": [
      {"eventName": "WiringA", "callback": [{"target": "probe", "method": "Count", "argument": 1}]},
      {"eventName": "WiringB", "callback": [{"target": "probe", "method": "Count", "argument": 2}]}]}},
    {"class": "CustomVoidSender", "fields": {"_eventName": "WiringB"}}]},
  {"name": "Typed void", "components": [
    {"class": "CustomVoidListener", "fields": {"_eventName": "WiringB", "_callback": [{"target": "probe", "method": "Ping"}]}}]},
  {"name": "Relay", "components": [{"class": "SendCallbackListAction", "fields": {"_onFire": [
    {"target": "flagSender", "method": "Send"}, {"target": "flagSender", "method": "Send", "argument": false},
    {"target": "mainSender", "method": "Send"}]}}]}
]})";

// Loads the wiring before each test, so a component disabled by one test is enabled again in the
// next.
struct BusComponents : ::testing::Test {
  gametest::WiringStage stage;
  void SetUp() override { stage.Load(kBusWiring); }
};

// Three raises give two pings: the sender and the plain "Restart" raise share the channel without
// an argument, while the bool raise under the same name goes unheard.
TEST_F(BusComponents, MainListenerHearsItsEventByMemberOrNameOnTheNoArgumentChannelWhileEnabled) {
  stage.Get<game::MainEventSender>("Main").Send();
  EventManager::Invoke("Restart");
  EventManager::Invoke<bool>("Restart", true);
  EXPECT_EQ(WiringProbe::Take(), (Log{"Probe.Ping", "Probe.Ping"}));

  // With the listener disabled, the same Send that gave a ping above must give nothing.
  stage.Get<game::MainEventListener>("Main").SetEnabled(false);
  stage.Get<game::MainEventSender>("Main").Send();
  EXPECT_TRUE(WiringProbe::Take().empty());
}

// Send(false) logs Flag(false), and Send() without a value logs Flag(true).
TEST_F(BusComponents, TypedListenersPassTheValueAndTheBoolSenderDefaultsToTrue) {
  auto& sender = stage.Get<game::CustomBoolSender>("Flags");
  sender.Send(false);
  sender.Send();
  // The wiring has no sender for ints, so the count is raised directly on the int channel.
  EventManager::Invoke<int>("WiringCount", 5);
  EXPECT_EQ(WiringProbe::Take(), (Log{"Probe.Flag(false)", "Probe.Flag(true)", "Probe.Count(5)"}));
}

// "WiringB" has two listeners on different channels. The sender's raise reaches the composite
// record, giving Count(2), and the raise with game::Void reaches CustomVoidListener, giving Ping.
// Were the two channels one, each raise of "WiringB" would log both calls.
TEST_F(BusComponents, CompositeRecordsHearTheNoArgumentChannelAndTheVoidListenerOnlyTheTypedOne) {
  stage.Get<game::CustomVoidSender>("Composite").Send();
  EventManager::Invoke("WiringA");
  EventManager::Invoke<game::Void>("WiringB", {});
  EXPECT_EQ(WiringProbe::Take(), (Log{"Probe.Count(2)", "Probe.Count(1)", "Probe.Ping"}));

  // Disabling the one component must silence both of its records, so both names are raised.
  stage.Get<game::CompositeCustomVoidListener>("Composite").SetEnabled(false);
  EventManager::Invoke("WiringA");
  EventManager::Invoke("WiringB");
  EXPECT_TRUE(WiringProbe::Take().empty());
}

// The callback list runs in its authored order: Send without an argument gives Flag(true), Send
// with false gives Flag(false), and the main sender's Send gives Ping. The probe is reached
// through the bus here, since the list itself names only the senders.
TEST_F(BusComponents, SendersAnswerCallbackListsWithOrWithoutAnArgument) {
  stage.Get<game::SendCallbackListAction>("Relay").Fire();
  EXPECT_EQ(WiringProbe::Take(), (Log{"Probe.Flag(true)", "Probe.Flag(false)", "Probe.Ping"}));
}

}  // namespace
