/*
 * Plays scripted finger movements against the tap, hold and swipe input providers and checks the
 * value and pointer state after each step. A case lists its steps; the test schedules the step's
 * event for the next frame, runs the step's frames, and compares. All three providers are read
 * through InputProviderBase<float>, so one test body serves them. State carries over from step to
 * step within a case, while each case builds its own stage.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/vec2.hpp>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "game/cart/MoverStage.h"
#include "game/squad/InputProviderBase.h"

namespace gametest {
namespace {

enum class Finger { Press, Move, Release, Stay };

// Exact expectations set low and high to the same number; a real range is used where the frame on
// which a threshold falls, or the scale of a swipe, is left open.
struct Step {
  Finger finger;
  glm::vec2 at;
  int frames;  // run after the finger's event, the event's own frame included
  float low, high;  // Value then lies in [low, high]
  bool down;
};

struct ProviderCase {
  const char* name;
  const char* components;
  std::vector<Step> steps;
};

// A level being played, the configured sensitivity 2, one frame of 0.02 s per step, and a
// finger scripted ahead of each frame; a camera as the screen border's for the swipe.
struct ProviderStage : MoverStage {
  engine::ScriptedInputSource finger;

  // The config is written and the input source set before the provider is spawned. One frame then
  // runs with the level in play, so the provider is up before the first scripted event.
  explicit ProviderStage(const std::string& components) {
    WriteConfig("GameConfig", R"({"class": "GameConfig", "fields": {"Control": {"sensetivity": 2}}})");
    world.Service<engine::Input>().SetSource(&finger);
    // The components text is a whole JSON array spliced into the object. The camera is there for
    // every provider, but only the swipe refers to its id "cam".
    Spawn(R"({"name": "Provider", "components": )" + components + R"(,
      "children": [{"name": "Camera", "id": "cam", "position": [0, 10, -10], "rotation": [45, 0, 0],
        "components": [{"class": "Camera"}]}]})");
    PlayLevel();
    Frames(1);
  }
  // An event has to be stamped for the frame about to run, one past the count so far.
  long long Next() const { return world.time().FrameCount() + 1; }
};

class InputProviders : public testing::TestWithParam<ProviderCase> {};

TEST_P(InputProviders, FollowTheFinger) {
  const ProviderCase& c = GetParam();
  ProviderStage stage(c.components);
  auto& provider = *stage.world.ActiveScene().Find("Provider")->GetComponent<game::InputProviderBase<float>>();
  int index = 0;
  for (const Step& step : c.steps) {
    switch (step.finger) {
      case Finger::Press: stage.finger.Press(stage.Next(), step.at); break;
      case Finger::Move: stage.finger.Move(stage.Next(), step.at); break;
      case Finger::Release: stage.finger.Release(stage.Next(), step.at); break;
      // Sends nothing: the finger keeps the state of the step before, be it held or lifted.
      case Finger::Stay: break;
    }
    // The event's own frame is the first of these, so {Press, kAt, 1, 2, 2, true} expects one
    // frame's gain of 2 straight after the press.
    stage.Frames(step.frames);
    EXPECT_GE(provider.Value(), step.low) << "step " << index;
    EXPECT_LE(provider.Value(), step.high) << "step " << index;
    EXPECT_EQ(provider.IsPointerDown(), step.down) << "step " << index;
    ++index;
  }
}

constexpr glm::vec2 kAt{360, 640};
// A tap adds 2 a frame and the sum is kept while the ramp runs. A second tap at the fourth frame
// renews the time without clearing the sum, so after 2 + 1 + 4 = 7 frames the value is 14, beyond
// the 10 that a single ramp of five frames could reach.
constexpr const char* kTap = R"([{"class": "TapInputProvider"}])";
// With multiplier 3, six held frames give 5 x 2 + 6 = 16 or 4 x 2 + 2 x 6 = 20, depending on where
// the threshold falls. Four more frames add 24, hence the range 40 to 44.
constexpr const char* kHold = R"([{"class": "HoldInputProvider", "fields": {"_holdSensetivityMultiplier": 3}}])";
// Unlike the other two, a swipe's value is the movement of the current frame, so it returns to 0
// when the finger rests. Going from 20 to 400 pixels up in one frame is capped at 30, and the 20
// pixels back down give a negative value.
constexpr const char* kSwipe = R"([{"class": "SwipeInputProvider", "fields": {"_camera": "cam"}}])";

// Sensitivity 2 a frame while a tap ramps (0.1 s: five frames), then cleared.
INSTANTIATE_TEST_SUITE_P(
    Table, InputProviders,
    testing::Values(
        ProviderCase{"TapRampsThenClears", kTap,
                     {{Finger::Press, kAt, 1, 2, 2, true},
                      {Finger::Stay, kAt, 2, 6, 6, true},
                      {Finger::Stay, kAt, 5, 0, 0, false}}},
        ProviderCase{"ASecondTapRestartsTheRamp", kTap,
                     {{Finger::Press, kAt, 2, 4, 4, true},
                      {Finger::Release, kAt, 1, 6, 6, true},
                      {Finger::Press, kAt, 4, 14, 14, true},
                      {Finger::Stay, kAt, 3, 0, 0, false}}},
        ProviderCase{"AHoldGrowsByItsOwnMultiplierUntilReleased", kHold,
                     // Held from the fifth or sixth frame (the threshold falls on a frame):
                     // 2 a frame before, 2 x 3 after.
                     {{Finger::Press, kAt, 6, 16, 20, true},
                      {Finger::Stay, kAt, 4, 40, 44, true},
                      {Finger::Release, kAt, 1, 0, 0, false},
                      {Finger::Stay, kAt, 3, 0, 0, false}}},
        ProviderCase{"AShortHoldRampsAgainOnRelease", kHold,
                     {{Finger::Press, kAt, 2, 4, 4, true},
                      {Finger::Release, kAt, 1, 6, 6, true},
                      {Finger::Stay, kAt, 1, 8, 8, true},
                      {Finger::Stay, kAt, 8, 0, 0, false}}},
        ProviderCase{"ASwipeUpIsPositiveAndClampedDownNegative", kSwipe,
                     {{Finger::Press, kAt, 1, 0, 0, true},
                      {Finger::Move, kAt + glm::vec2(0, 20), 1, 5, 20, true},
                      {Finger::Stay, kAt, 1, 0, 0, true},
                      {Finger::Move, kAt + glm::vec2(0, 400), 1, 30, 30, true},
                      {Finger::Move, kAt + glm::vec2(0, 380), 1, -20, -5, true},
                      {Finger::Release, kAt, 1, 0, 0, false}}}),
    [](const testing::TestParamInfo<ProviderCase>& param) { return std::string(param.param.name); });

// The stage starts in play, so ending the game afterwards also shows that a provider which has
// already been active stops listening. Each provider gets a new stage, and the components text in
// the message tells which one failed.
TEST(InputProviders, OutsidePlayAPressIsNotSeen) {
  for (const char* components : {kTap, kHold, kSwipe}) {
    ProviderStage stage(components);
    game::EventManager::Invoke(game::GameStatesEM::EndGame);
    stage.finger.Press(stage.Next(), kAt);
    stage.Frames(2);
    const auto& provider = *stage.world.ActiveScene().Find("Provider")->GetComponent<game::InputProviderBase<float>>();
    EXPECT_FALSE(provider.IsPointerDown()) << components;
    EXPECT_EQ(provider.Value(), 0) << components;
  }
}

}  // namespace
}  // namespace gametest
