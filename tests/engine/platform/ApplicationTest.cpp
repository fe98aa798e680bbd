/*
 * Checks which addresses OpenURL hands to a launcher and how WaitForNextFrame spaces frames, with
 * no browser and no real waiting. Each test builds an ApplicationStage, whose Application comes
 * from a World on a manual clock. The URL tests read the stage's launched list and the captured
 * log; the pacing test gives the Application a second manual clock and a sleep that advances it,
 * then compares the frame starts with its row.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/World.h"

namespace {

using engine::Application;

// Records what would have been opened instead of starting a browser.
struct ApplicationStage {
  // Declaration order matters: world is built on clock and app refers into world, so each must
  // come after the one it uses.
  engine::ManualClock clock;
  engine::World world{clock};
  Application& app = world.Service<Application>();
  std::vector<std::string> launched;

  ApplicationStage() {
    // The launcher holds this, so the stage has to stay where it was built.
    app.SetUrlLauncher([this](const std::string& url) {
      launched.push_back(url);
      return true;
    });
  }
};

class OpenUrlRefused : public ::testing::TestWithParam<const char*> {};

TEST_P(OpenUrlRefused, NeverReachesTheLauncher) {
  ApplicationStage s;
  // Emptied first, so that the one line counted below can come only from OpenURL.
  engine::log::TakeCaptured();
  EXPECT_FALSE(s.app.OpenURL(GetParam()));
  EXPECT_TRUE(s.launched.empty());
  const auto lines = engine::log::TakeCaptured();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("warning", 0), 0u) << lines[0];
}

INSTANTIATE_TEST_SUITE_P(Application, OpenUrlRefused,
                         ::testing::Values("file:///etc/passwd", "javascript:alert(1)", "example.com/terms", "",
                                           "https://", "https:///path", "http:example.com", "//example.com",
                                           "ftp://example.com", "mailto:a@example.com", "https://exa mple.com",
                                           "https://example.com/\n--help", "https\t://example.com",
                                           " https://example.com", "data:text/html,<b>x</b>"));

class OpenUrlAccepted : public ::testing::TestWithParam<const char*> {};

TEST_P(OpenUrlAccepted, PassesTheAddressAsItIs) {
  ApplicationStage s;
  EXPECT_TRUE(s.app.OpenURL(GetParam()));
  // Equality with a one-element list also rules out a second launch.
  EXPECT_EQ(s.launched, std::vector<std::string>{GetParam()});
}

INSTANTIATE_TEST_SUITE_P(Application, OpenUrlAccepted,
                         ::testing::Values("https://example.com/terms", "http://example.com",
                                           "HTTPS://Example.com/a?b=c&d='e';$(f)#g", "https://127.0.0.1:8080/"));

TEST(Application, ALauncherThatFailsIsReported) {
  ApplicationStage s;
  // Replaces the stage's recording launcher. The address is of an accepted kind, so the false
  // comes from the launcher.
  s.app.SetUrlLauncher([](const std::string&) { return false; });
  EXPECT_FALSE(s.app.OpenURL("https://example.com"));
}

struct PacingCase {
  const char* name;
  int targetFrameRate;
  std::vector<double> work;       // seconds each frame takes before it waits
  std::vector<double> intervals;  // between the starts of frames 2, 3, ...
};

void PrintTo(const PacingCase& c, std::ostream* os) { *os << c.name; }

class FramePacing : public ::testing::TestWithParam<PacingCase> {};

// Frames are played against a manual clock that the sleeps advance.
TEST_P(FramePacing, FramesStartAtTheTargetRate) {
  const PacingCase& c = GetParam();
  ApplicationStage s;
  engine::ManualClock wall;
  // Sleeping moves the same clock the pacing reads. A wait of zero or less fails the test, so a
  // frame that is already late must not sleep at all.
  s.app.SetPacing(wall, [&](double seconds) {
    EXPECT_GT(seconds, 0.0);
    wall.Advance(seconds);
  });
  s.app.SetTargetFrameRate(c.targetFrameRate);
  std::vector<double> starts;
  for (double work : c.work) {
    starts.push_back(wall.Now());
    wall.Advance(work);
    s.app.WaitForNextFrame();
  }
  starts.push_back(wall.Now());
  // The first frame's start is not known to the pacing, so it counts from the second.
  ASSERT_EQ(starts.size(), c.intervals.size() + 2);
  // Five works give six starts and four intervals; intervals[0] is starts[2] - starts[1].
  for (std::size_t i = 0; i < c.intervals.size(); ++i) {
    EXPECT_NEAR(starts[i + 2] - starts[i + 1], c.intervals[i], 1e-9) << "after frame " << i + 2;
  }
}

constexpr double k60 = 1.0 / 60.0;

// At 60 a frame lasts about 16.7 ms. In the late row frame 3 takes 20 ms and the next gets 13.3,
// so the pair still spans two frames; the 100 ms hitch is followed by a full 16.7.
INSTANTIATE_TEST_SUITE_P(
    Application, FramePacing,
    ::testing::Values(
        PacingCase{"QuickFramesWaitForTheirTurn", 60, {0.005, 0.005, 0.005, 0.005, 0.005}, {k60, k60, k60, k60}},
        PacingCase{"ThirtyFramesASecond", 30, {0.005, 0.012, 0.02, 0.005}, {1.0 / 30, 1.0 / 30, 1.0 / 30}},
        PacingCase{"UncappedNeverWaits", 0, {0.005, 0.005, 0.002}, {0.005, 0.002}},
        // A frame a little late is made up by the next; a hitch is not followed by a rush.
        PacingCase{"SlightlyLateFrameKeepsTheBeat", 60, {0.005, 0.005, 0.02, 0.005, 0.005}, {k60, 0.02, 2 * k60 - 0.02, k60}},
        PacingCase{"HitchStartsTheCountAfresh", 60, {0.005, 0.005, 0.1, 0.005, 0.005}, {k60, 0.1, k60, k60}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
