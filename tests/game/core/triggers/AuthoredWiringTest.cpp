/*
 * Checks that wiring written purely as data works from end to end: a button press passes through a
 * trigger, a series, a toggle and a callback list to switch an object, then reaches a probe. Input
 * is scheduled by frame number, so the presses at 2 and 5 act in the second and fifth call of
 * Frame.
 */
#include <gtest/gtest.h>

#include "game/core/WiringStage.h"

namespace {

// A button whose trigger fires a series: a toggle that switches the lamp
// through callback lists, then a probe.
constexpr const char* kSwitchboard = R"({"objects": [
  {"name": "Button", "components": [{"class": "ButtonMonoTrigger", "fields": {"_mode": "Down", "Action": "series"}}]},
  {"name": "Logic", "components": [
    {"class": "SeriesAction", "id": "series", "fields": {"_actions": ["toggle", "probe"]}},
    {"class": "ToggleAction", "id": "toggle", "fields": {"_enabledAction": "off", "_disabledAction": "on"}},
    {"class": "SendCallbackListAction", "id": "off", "fields": {"_onFire": [{"target": "lamp", "method": "SetActive", "argument": false}]}},
    {"class": "SendCallbackListAction", "id": "on", "fields": {"_onFire": [{"target": "lamp", "method": "SetActive", "argument": true}]}},
    {"class": "WiringProbe", "id": "probe"}]},
  {"name": "Lamp", "id": "lamp"}
]})";

TEST(AuthoredWiring, AButtonFiresASeriesThatTogglesAnObjectThroughCallbackLists) {
  gametest::WiringStage stage;
  stage.Load(kSwitchboard);
  engine::GameObject& lamp = stage.Find("Lamp");
  stage.input.Press(2, {1, 1});
  stage.input.Release(3, {1, 1});
  stage.input.Press(5, {1, 1});

  // Frame 1 has no press. The toggle's first fire, in frame 2, runs "off"; frames 3 and 4 leave
  // the lamp dark, and the press in frame 5 runs "on".
  stage.Frame();
  EXPECT_TRUE(lamp.ActiveSelf());
  stage.Frame();
  EXPECT_FALSE(lamp.ActiveSelf());
  stage.Frame();
  stage.Frame();
  EXPECT_FALSE(lamp.ActiveSelf());
  stage.Frame();
  EXPECT_TRUE(lamp.ActiveSelf());
  EXPECT_EQ(gametest::WiringProbe::Take(), (std::vector<std::string>{"Logic.Fire", "Logic.Fire"}));
}

}  // namespace
