/*
 * Feeds scripted pointer and key events to the Input service and checks what it reports frame by
 * frame. Events are queued with the number of the frame they belong to, Frame() ticks the world
 * once, and Input then answers from the state sampled for that frame. Down and up are edges that
 * last a single frame, while held lasts from press to release. Queue an event before running its
 * frame, or it arrives with the next sample.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

class InputTest : public ::testing::Test {
 protected:
  InputTest() { input.SetSource(&script); }

  // Runs the next frame; returns its number.
  long long Frame() {
    clock.Advance(1.0 / 60.0);
    world.Tick();
    return world.time().FrameCount();
  }

  ManualClock clock;
  World world{clock};
  Input& input = world.Service<Input>();
  ScriptedInputSource script;
};

TEST_F(InputTest, PressDragReleaseReportsEachEdgeInItsFrameOnly) {
  script.Press(2, {100, 200});
  // Spread evenly over frames 3 to 5: the start, the midpoint (130, 230), then the end.
  script.Drag(3, 5, {100, 200}, {160, 260});
  script.Release(6, {160, 260});

  struct Expected {
    bool held, down, up;
    glm::vec2 position, delta;
  };
  // The pointer starts at (0, 0), so the press in frame 2 also counts as a move of (100, 200). The
  // position stays where it was after the release.
  const Expected frames[] = {
      {false, false, false, {0, 0}, {0, 0}},        // 1: nothing yet
      {true, true, false, {100, 200}, {100, 200}},  // 2: press
      {true, false, false, {100, 200}, {0, 0}},     // 3: drag starts where it pressed
      {true, false, false, {130, 230}, {30, 30}},   // 4
      {true, false, false, {160, 260}, {30, 30}},   // 5
      {false, false, true, {160, 260}, {0, 0}},     // 6: release
      {false, false, false, {160, 260}, {0, 0}},    // 7
  };
  for (const Expected& e : frames) {
    long long frame = Frame();
    SCOPED_TRACE(testing::Message() << "frame " << frame);
    EXPECT_EQ(input.GetMouseButton(0), e.held);
    EXPECT_EQ(input.GetMouseButtonDown(0), e.down);
    EXPECT_EQ(input.GetMouseButtonUp(0), e.up);
    EXPECT_EQ(input.PointerPosition(), e.position);
    EXPECT_EQ(input.PointerDelta(), e.delta);
    EXPECT_FALSE(input.GetMouseButton(1));
  }
  EXPECT_TRUE(script.Finished());
}

TEST_F(InputTest, StateIsSampledAtFrameBeginSoTheWholeFrameAgrees) {
  bool seenInDraw = false;
  // Draw runs after the state is sampled, so a system there must still see the press edge.
  world.AddSystem(FramePhase::Draw, [&] { seenInDraw = input.GetMouseButtonDown(0); });
  script.Press(1, {5, 5});
  Frame();
  EXPECT_TRUE(seenInDraw);
}

TEST_F(InputTest, PressAndReleaseInOneFrameReportBothEdges) {
  script.Press(1, {10, 10});
  script.Release(1, {10, 10});
  Frame();
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  // Both edges are kept, but the held state is the one after the last event.
  EXPECT_FALSE(input.GetMouseButton(0));
}

TEST_F(InputTest, EventsForPassedFramesArriveAtTheNextSample) {
  Frame();
  Frame();
  // Two frames have already run, so frame 1 is past; the press is delivered in frame 3 instead of
  // being lost.
  script.Press(1, {1, 2});
  Frame();
  EXPECT_TRUE(input.GetMouseButtonDown(0));
}

TEST_F(InputTest, KeysHaveDownHeldAndUp) {
  script.KeyDown(1, KeyCode::Space);
  script.KeyUp(3, KeyCode::Space);
  Frame();
  EXPECT_TRUE(input.GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(input.GetKey(KeyCode::Space));
  EXPECT_FALSE(input.GetKey(KeyCode::Return));
  Frame();
  EXPECT_FALSE(input.GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(input.GetKey(KeyCode::Space));
  Frame();
  EXPECT_TRUE(input.GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(input.GetKey(KeyCode::Space));
}

TEST_F(InputTest, Fire1IsThePrimaryPointerOrLeftControl) {
  struct Case {
    const char* what;
    std::function<void(long long)> press;
    std::function<void(long long)> release;
  };
  const Case cases[] = {
      {"mouse", [&](long long f) { script.Press(f, {1, 1}); }, [&](long long f) { script.Release(f, {1, 1}); }},
      {"control", [&](long long f) { script.KeyDown(f, KeyCode::LeftControl); },
       [&](long long f) { script.KeyUp(f, KeyCode::LeftControl); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The frame count carries on between the cases: the mouse uses frames 1 and 2, the control key
    // 3 and 4.
    long long next = world.time().FrameCount() + 1;
    c.press(next);
    c.release(next + 1);
    Frame();
    EXPECT_TRUE(input.GetButtonDown("Fire 1"));
    EXPECT_TRUE(input.GetButton("Fire 1"));
    EXPECT_FALSE(input.GetButtonUp("Fire 1"));
    Frame();
    EXPECT_TRUE(input.GetButtonUp("Fire 1"));
    EXPECT_FALSE(input.GetButton("Fire 1"));
  }
  script.Press(world.time().FrameCount() + 1, {1, 1}, 1);
  Frame();
  EXPECT_FALSE(input.GetButton("Fire 1")) << "the secondary mouse button is not Fire 1";
}

TEST_F(InputTest, DefinedButtonsAndUnknownNames) {
  input.DefineButton("Jump", {KeyCode::Space, KeyCode::W});
  // W is the second of the two keys, so one key of the set is enough.
  script.KeyDown(1, KeyCode::W);
  Frame();
  EXPECT_TRUE(input.GetButtonDown("Jump"));
  // Discards lines captured earlier, so that the count below covers only the two calls that
  // follow.
  log::TakeCaptured();
  // "Fire1" lacks the space of "Fire 1". An unknown name reads as not held and leaves a line in
  // the log.
  EXPECT_FALSE(input.GetButton("Fire1"));
  EXPECT_FALSE(input.GetButton("Fire1"));
  auto lines = log::TakeCaptured();
  ASSERT_EQ(lines.size(), 1u) << "an unknown name is reported once";
  EXPECT_NE(lines[0].find("'Fire1'"), std::string::npos) << lines[0];
}

TEST_F(InputTest, ChangingTheSourceLetsGoOfEverything) {
  script.Press(1, {3, 3});
  script.KeyDown(1, KeyCode::A);
  Frame();
  ScriptedInputSource other;
  input.SetSource(&other);
  // No frame has run since the switch: the button and the key are let go by SetSource itself.
  EXPECT_FALSE(input.GetMouseButton(0));
  EXPECT_FALSE(input.GetKey(KeyCode::A));
  // A null source is accepted, and frames go on with no input.
  input.SetSource(nullptr);
  Frame();
  EXPECT_FALSE(input.GetMouseButtonDown(0));
}

}  // namespace
}  // namespace engine
