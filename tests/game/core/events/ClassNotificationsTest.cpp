/*
 * Checks that the notifications of the sound and vibration classes and the events authored in
 * content stay apart even when their names are spelled the same. The wiring puts listeners and
 * senders under those names, and the test adds its own handlers to the notifications in code. It
 * then raises from both sides: the notifications must reach the code handlers and leave the probe
 * silent, and the authored senders must leave the code handlers' count unchanged.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/audio/SoundPlayer.h"
#include "game/audio/SoundSystem.h"
#include "game/audio/VibrationSettings.h"
#include "game/core/WiringStage.h"
#include "game/core/events/CustomBoolSender.h"
#include "game/core/events/CustomVoidSender.h"
#include "game/core/events/EventDisposal.h"

namespace {

using gametest::WiringProbe;

// Authored listeners and senders under the class notifications' own names, as a designer
// might type them.
constexpr const char* kWiring = R"({"objects": [
  {"name": "Probe", "id": "probe", "components": [{"class": "WiringProbe"}]},
  {"name": "Listeners", "components": [
    {"class": "CustomBoolListener", "fields": {"_eventName": "SoundSystem.SoundStateUpdated", "_callback": [{"target": "probe", "method": "Flag"}]}},
    {"class": "CustomBoolListener", "fields": {"_eventName": "SoundSystem.MusicStateUpdated", "_callback": [{"target": "probe", "method": "Flag"}]}},
    {"class": "CustomBoolListener", "fields": {"_eventName": "VibrationSettings.VibrationStateUpdated", "_callback": [{"target": "probe", "method": "Flag"}]}},
    {"class": "CompositeCustomVoidListener", "fields": {"_events": [
      {"eventName": "SoundPlayer.UpdateSound", "callback": [{"target": "probe", "method": "Ping"}]},
      {"eventName": "SoundPlayer.UpdateMusic", "callback": [{"target": "probe", "method": "Ping"}]}]}}]},
  {"name": "Sound state", "components": [{"class": "CustomBoolSender", "fields": {"_eventName": "SoundSystem.SoundStateUpdated"}}]},
  {"name": "Music state", "components": [{"class": "CustomBoolSender", "fields": {"_eventName": "SoundSystem.MusicStateUpdated"}}]},
  {"name": "Vibration state", "components": [{"class": "CustomBoolSender", "fields": {"_eventName": "VibrationSettings.VibrationStateUpdated"}}]},
  {"name": "Update sound", "components": [{"class": "CustomVoidSender", "fields": {"_eventName": "SoundPlayer.UpdateSound"}}]},
  {"name": "Update music", "components": [{"class": "CustomVoidSender", "fields": {"_eventName": "SoundPlayer.UpdateMusic"}}]}
]})";

TEST(ClassNotifications, AreReachedByNoAuthoredListenerOrSender) {
  gametest::WiringStage stage;
  stage.Load(kWiring);
  // Declared before `disposal`, so the handlers that refer to it are unsubscribed before it goes
  // out of scope.
  int heardInCode = 0;
  game::EventDisposal disposal;
  // The notifications that carry a bool and those without an argument have different types, and
  // one braced list must hold a single pointer type, so they are subscribed in two loops.
  for (const auto* notification : {&game::SoundSystem::SoundStateUpdated, &game::SoundSystem::MusicStateUpdated,
                                   &game::VibrationSettings::VibrationStateUpdated}) {
    disposal.Add(notification->Add([&](bool) { ++heardInCode; }));
  }
  for (const auto* notification : {&game::SoundPlayer::UpdateSound, &game::SoundPlayer::UpdateMusic}) {
    disposal.Add(notification->Add([&] { ++heardInCode; }));
  }

  game::SoundSystem::SoundStateUpdated.Invoke(true);
  game::SoundSystem::MusicStateUpdated.Invoke(true);
  game::VibrationSettings::VibrationStateUpdated.Invoke(true);
  game::SoundPlayer::UpdateSound.Invoke();
  game::SoundPlayer::UpdateMusic.Invoke();
  // Three bool raises and two without an argument make 5, which also proves that the code handlers
  // are connected before the senders are tried.
  EXPECT_EQ(heardInCode, 5);
  // The listeners call Flag or Ping on the probe, so an empty log means that none of them heard
  // the five raises above.
  EXPECT_EQ(WiringProbe::Take(), std::vector<std::string>{}) << "an authored listener heard a class notification";

  // The opposite direction: the senders raise the same names, and a count above 5 would mean that
  // a name had been resolved to a class notification.
  for (const char* name : {"Sound state", "Music state", "Vibration state"}) stage.Get<game::CustomBoolSender>(name).Send();
  for (const char* name : {"Update sound", "Update music"}) stage.Get<game::CustomVoidSender>(name).Send();
  EXPECT_EQ(heardInCode, 5) << "an authored sender raised a class notification";
}

}  // namespace
