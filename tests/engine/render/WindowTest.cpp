#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "engine/input/Input.h"
#include "engine/input/WindowInputSource.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenContext.h"
#include "engine/runner/RunWindowed.h"
#include "engine/render/Window.h"
#include "engine/scene/GameObject.h"
#include "engine/render/XWindowEvents.h"
#include "support/TempDir.h"

namespace engine {
namespace {

bool HasDisplay() {
  const char* display = std::getenv("DISPLAY");
  return display != nullptr && *display != '\0';
}

// A red sphere in front of a camera: enough to tell a drawn frame from an empty one.
struct BallScene {
  BallScene() {
    GameObject& camera = world.ActiveScene().CreateObject("Camera");
    camera.transform().SetPosition({0, 0, -5});
    camera.AddComponent<Camera>();
    red.SetColor({1, 0, 0, 1});
    red.SetUnlit(true);
    world.ActiveScene().CreateObject("Ball").AddComponent<MeshRenderer>(PrimitiveMesh::Sphere, &red);
  }

  test::TempDir dir;
  ManualClock clock;
  World world{clock};
  Material red;
};

// Runs on a display; WindowUnderXvfb brings one up for it when there is none.
TEST(WindowOnDisplay, OpensDrawsTakesInputAndCloses) {
  if (!HasDisplay()) GTEST_SKIP() << "no display here; WindowUnderXvfb runs this under xvfb-run";
  WindowOptions options;
  options.width = 180;
  options.height = 320;
  options.title = "window test";
  Window window(options);
  EXPECT_EQ(window.Width(), 180);
  EXPECT_EQ(window.Height(), 320);
  EXPECT_GE(window.FramebufferWidth(), 180);
  EXPECT_FALSE(window.ShouldClose());

  // Cursor positions arrive in framebuffer pixels from the bottom left.
  {
    WindowInputSource source(window);
    WindowEventSink& sink = source;
    sink.OnCursorMoved(10, 20);
    sink.OnMouseButton(0, true);
    std::vector<InputEvent> events;
    source.Poll(1, events);
    ASSERT_EQ(events.size(), 2u);
    const float scale = static_cast<float>(window.FramebufferHeight()) / 320.0f;
    EXPECT_EQ(events[1].kind, InputEvent::Kind::PointerDown);
    EXPECT_FLOAT_EQ(events[1].position.x, 10.0f * scale);
    EXPECT_FLOAT_EQ(events[1].position.y, static_cast<float>(window.FramebufferHeight()) - 20.0f * scale);
  }
  window.RequestClose();
  EXPECT_TRUE(window.ShouldClose());
}

// The player's two ways out, each as the X server delivers it.
TEST(WindowOnDisplay, ClosesWithEscapeAndWithTheCloseButton) {
  if (!HasDisplay()) GTEST_SKIP() << "no display here; WindowUnderXvfb runs this under xvfb-run";
  struct Case {
    const char* way;
    bool (*send)(const std::string& title);
  };
  for (const Case& c : {Case{"Escape", test::PressEscapeIn}, Case{"close button", test::ClickCloseButtonOf}}) {
    SCOPED_TRACE(c.way);
    WindowOptions options;
    options.width = 120;
    options.height = 160;
    options.title = std::string("closing by ") + c.way;
    Window window(options);
    window.PollEvents();
    ASSERT_TRUE(c.send(options.title));
    // The event is on the server once sent; a few polls fetch it.
    for (int poll = 0; poll < 200 && !window.ShouldClose(); ++poll) {
      window.PollEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(window.ShouldClose());
  }
}

TEST(WindowOnDisplay, RunWindowedDrawsAndWritesTheScreenshot) {
  if (!HasDisplay()) GTEST_SKIP() << "no display here; WindowUnderXvfb runs this under xvfb-run";
  BallScene scene;
  RunOptions options;
  options.window.width = 160;
  options.window.height = 240;
  options.maxFrames = 3;
  options.screenshotPath = scene.dir / "window.png";
  EXPECT_EQ(RunWindowed(scene.world, options), 3);
  Image shot = Image::LoadPng(scene.dir / "window.png");
  EXPECT_EQ(shot.Width(), 160);
  EXPECT_EQ(shot.Height(), 240);
  EXPECT_GT(shot.Pixel(80, 120).r, 0.9f);
  EXPECT_EQ(scene.world.Service<Input>().Source(), nullptr) << "the window's input is unhooked after the run";
}

// The ball's rim on the black background: partly covered pixels come out in between only when
// the window's frames are multisampled (the window draws them into its own multisampled target).
TEST(WindowOnDisplay, MultisampledWindowsSmoothTheEdges) {
  if (!HasDisplay()) GTEST_SKIP() << "no display here; WindowUnderXvfb runs this under xvfb-run";
  for (const int samples : {4, 1}) {
    SCOPED_TRACE(samples);
    BallScene scene;
    Camera* camera = scene.world.ActiveScene().Find("Camera")->GetComponent<Camera>();
    camera->SetClearMode(CameraClear::SolidColor);
    camera->SetBackgroundColor({0, 0, 0, 1});
    RunOptions options;
    options.window.width = 96;
    options.window.height = 96;
    options.window.samples = samples;
    options.maxFrames = 2;
    options.screenshotPath = scene.dir / "edges.png";
    EXPECT_EQ(RunWindowed(scene.world, options), 2);
    Image shot = Image::LoadPng(scene.dir / "edges.png");
    int between = 0;
    for (int y = 0; y < shot.Height(); ++y) {
      for (int x = 0; x < shot.Width(); ++x) between += shot.Pixel(x, y).r > 0.05f && shot.Pixel(x, y).r < 0.95f;
    }
    EXPECT_GT(shot.Pixel(48, 48).r, 0.9f);
    if (samples > 1) {
      EXPECT_GT(between, 20);
    } else {
      EXPECT_EQ(between, 0);
    }
  }
}

// Sleeps of the frame pacing, taken on a manual clock instead of the thread.
struct PacingLog {
  explicit PacingLog(World& world) { world.Service<Application>().SetPacing(wall, [this](double s) { Sleep(s); }); }
  void Sleep(double seconds) {
    sleeps.push_back(seconds);
    wall.Advance(seconds);
  }
  ManualClock wall;
  std::vector<double> sleeps;
};

// Virtual displays have no vsync, so without pacing these frames would follow each other at once.
TEST(WindowOnDisplay, RunWindowedHoldsTheTargetFrameRate) {
  if (!HasDisplay()) GTEST_SKIP() << "no display here; WindowUnderXvfb runs this under xvfb-run";
  BallScene scene;
  PacingLog pacing(scene.world);
  RunOptions options;
  options.window.width = 64;
  options.window.height = 64;
  options.window.vsync = false;
  options.maxFrames = 4;
  options.beforeFrame = [&](long long) { pacing.wall.Advance(0.004); };
  EXPECT_EQ(RunWindowed(scene.world, options), 4);
  // The first frame sets the beat; each later one waits out the rest of its 1/60 s.
  ASSERT_EQ(pacing.sleeps.size(), 3u);
  for (double slept : pacing.sleeps) EXPECT_NEAR(slept, 1.0 / 60.0 - 0.004, 1e-6);
}

TEST(WindowUnderXvfb, WindowTestsPassOnAVirtualDisplay) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  // The same test program, limited to the tests that need a display.
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  // Its own range of display numbers: other tests start virtual displays at the same
  // time. No reset: the server would restart between the two tests' connections.
  const std::string run = "xvfb-run -a -n 120 -s '-screen 0 1024x768x24 -noreset' '" + self + "' --gtest_filter='WindowOnDisplay.*' 2>&1";
  FILE* pipe = popen(run.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[512];
  while (std::fgets(buffer, sizeof(buffer), pipe)) output += buffer;
  int status = pclose(pipe);
  ASSERT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status), 0) << output;
  EXPECT_NE(output.find("[  PASSED  ] 5 tests"), std::string::npos) << output;
  EXPECT_EQ(output.find("SKIPPED"), std::string::npos) << output;
}

TEST(RunWindowedOffscreen, RunsTheFramesAndShootsTheChosenOne) {
  try {
    OffscreenContext probe(8, 8);
  } catch (const std::exception& e) {
    GTEST_SKIP() << "no offscreen OpenGL on this machine: " << e.what();
  }
  BallScene scene;
  PacingLog pacing(scene.world);
  RunOptions options;
  options.offscreen = true;
  options.window.width = 96;
  options.window.height = 64;
  options.maxFrames = 4;
  options.screenshotFrame = 2;
  options.screenshotPath = scene.dir / "offscreen.png";
  std::vector<long long> frames;
  options.beforeFrame = [&](long long frame) {
    frames.push_back(frame);
    scene.clock.Advance(1.0 / 30.0);
  };
  EXPECT_EQ(RunWindowed(scene.world, options), 4);
  EXPECT_EQ(frames, (std::vector<long long>{1, 2, 3, 4}));
  EXPECT_EQ(scene.world.time().FrameCount(), 4);
  EXPECT_TRUE(pacing.sleeps.empty()) << "frames nobody sees run as fast as they can";
  Image shot = Image::LoadPng(scene.dir / "offscreen.png");
  EXPECT_EQ(shot.Width(), 96);
  EXPECT_EQ(shot.Height(), 64);
  EXPECT_GT(shot.Pixel(48, 32).r, 0.9f);

  options.maxFrames = 0;
  EXPECT_THROW(RunWindowed(scene.world, options), std::invalid_argument);
}

TEST(RunWindowedOffscreen, EndsAfterTheFrameInWhichTheGameAsksToQuit) {
  try {
    OffscreenContext probe(8, 8);
  } catch (const std::exception& e) {
    GTEST_SKIP() << "no offscreen OpenGL on this machine: " << e.what();
  }
  BallScene scene;
  RunOptions options;
  options.offscreen = true;
  options.window.width = 32;
  options.window.height = 32;
  options.maxFrames = 10;
  options.beforeFrame = [&](long long frame) {
    scene.clock.Advance(1.0 / 30.0);
    if (frame == 3) scene.world.Service<Application>().Quit();
  };
  EXPECT_EQ(RunWindowed(scene.world, options), 3);
  EXPECT_EQ(scene.world.time().FrameCount(), 3) << "the frame that asked still ran";
}

}  // namespace
}  // namespace engine
