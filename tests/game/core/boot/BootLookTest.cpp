/*
 * Boots the shipped loader scene on a temporary save, draws it offscreen and checks the pixels
 * that come out. BootScreen owns the whole start: its constructor opens the GL context, starts the
 * program on the save and loads the scene, and tests then run frames, tap and take a picture.
 * Screen rectangles from the scene say where to look, and Share measures how much of such an area
 * has an expected colour. Two BootScreens on one save, one after the other, play a first and a
 * second start.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/content/FileSceneSource.h"
#include "engine/content/ResourceStore.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Image.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/core/boot/MainLoader.h"
#include "game/persistence/SaveSystem.h"
#include "game/ui/popups/LicensePopup.h"
#include "game/ui/screens/LoaderScreen.h"
#include "support/ProgramStart.h"
#include "support/TempDir.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;

// One start of the shipped boot scene on the save at `save`, drawn offscreen at a phone's
// size, loading the shipped game scene one piece a frame. Throws without offscreen OpenGL.
class BootScreen {
 public:
  explicit BootScreen(const std::filesystem::path& save)
      : _context(std::make_unique<engine::OffscreenContext>(kWidth, kHeight)),
        _renderer(_world.Service<engine::Renderer>()) {
    test::StartProgram(save);
    _renderer.Attach(*_context);
    _world.Service<engine::Screen>().SetSize(kWidth, kHeight);
    // Input keeps this pointer, and _finger is destroyed before _world, so the destructor has to
    // clear the source again.
    _world.Service<engine::Input>().SetSource(&_finger);
    _world.SetSceneSource(std::make_unique<engine::FileSceneSource>(engine::ResourceStore::Main()));
    // Without this limit the load could finish before a test catches the bar part-way.
    _world.SetAsyncLoadBudget(0);
    _world.LoadScene("Loader");
  }
  ~BootScreen() {
    _world.Service<engine::Input>().SetSource(nullptr);
    // _context is destroyed before _world, so the renderer must let go of it while both still
    // exist.
    _renderer.Detach();
  }
  BootScreen(const BootScreen&) = delete;
  BootScreen& operator=(const BootScreen&) = delete;

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      _clock.Advance(1.0 / 60.0);
      _world.Tick();
    }
  }
  // Runs until `done` holds (at most `frames`); whether it did.
  bool RunUntil(const std::function<bool()>& done, int frames = 120) {
    // `done` is asked before each frame, so a condition that already holds runs no frames. It is
    // asked once more for the result and should therefore have no side effects.
    for (int i = 0; i < frames && !done(); ++i) Run(1);
    return done();
  }
  void Tap(const engine::Rect& area) {
    const glm::vec2 at = area.Center();
    // With the count at N, the press falls on frame N+1 and the release on N+3; four frames carry
    // the run just past the release.
    const long long frame = _world.time().FrameCount();
    _finger.Press(frame + 1, at);
    _finger.Release(frame + 3, at);
    Run(4);
  }
  // What the last frame drew, also kept as boot/<name>.png under the tests' folder for a person to look at.
  engine::Image Shot(const std::string& name) {
    engine::Image image = _context->ReadPixels();
    // Without SE_TEST_TMP nothing is written and the image is only returned.
    if (const char* tmp = std::getenv("SE_TEST_TMP")) {
      const std::filesystem::path folder = std::filesystem::path(tmp) / "boot";
      std::filesystem::create_directories(folder);
      image.WritePng(folder / (name + ".png"));
    }
    return image;
  }
  engine::Rect RectOf(const std::string& path) {
    engine::GameObject* object = _world.ActiveScene().Find(path);
    // Throwing makes a renamed object fail the test with its path in the message.
    if (!object) throw std::runtime_error("no " + path + " in the boot scene");
    return object->GetComponent<engine::RectTransform>()->ScreenRect();
  }
  // Inside the consent popup.
  engine::Rect PopupRectOf(const std::string& path) const {
    // The popup must be open; check Consent() for null first.
    engine::GameObject* object = Consent()->gameObject().Find(path);
    if (!object) throw std::runtime_error("no " + path + " in the consent popup");
    return object->GetComponent<engine::RectTransform>()->ScreenRect();
  }
  // Looks the bar up in the active scene, so call it only while the boot scene is still up.
  float Fill() { return _world.ActiveScene().Find("Canvas/Bar/Fill")->GetComponent<engine::UiImage>()->FillAmount(); }
  // Looks only at the last popup of the loader screen's list; null when there is no loader screen,
  // no popup, or the last one is of another class.
  game::LicensePopup* Consent() const {
    const game::LoaderScreen* screen = game::LoaderScreen::Instance();
    if (!screen || screen->CurrentPopupsP().empty()) return nullptr;
    return dynamic_cast<game::LicensePopup*>(screen->CurrentPopupsP().back().Get());
  }
  engine::World& world() { return _world; }

 private:
  // _world is built from _clock and _renderer is taken from _world, so the order of these members
  // matters.
  engine::ManualClock _clock;
  engine::World _world{_clock};
  std::unique_ptr<engine::OffscreenContext> _context;
  engine::Renderer& _renderer;
  engine::ScriptedInputSource _finger;
};

// The share of the pixels inside `area` (screen pixels, origin bottom left) of `image` that match.
double Share(const engine::Image& image, const engine::Rect& area, const std::function<bool(engine::Color)>& match) {
  int hits = 0;
  int all = 0;
  // Two pixels are left out along each side, which keeps blended edges out of the count: rows from
  // 100 to 140 are read as 102 to 137.
  for (int y = static_cast<int>(area.min.y) + 2; y < static_cast<int>(area.max.y) - 2; ++y) {
    for (int x = static_cast<int>(area.min.x) + 2; x < static_cast<int>(area.max.x) - 2; ++x) {
      // The rectangle counts y from the bottom and the image from the top, so screen row 0 is
      // image row 1279.
      hits += match(image.Pixel(x, kHeight - 1 - y)) ? 1 : 0;
      ++all;
    }
  }
  // An area of four pixels or less in either direction has nothing to count and gives 0 instead of
  // a division by zero.
  return all > 0 ? static_cast<double>(hits) / all : 0.0;
}

bool Green(engine::Color c) { return c.g > 0.6f && c.r < 0.4f && c.b < 0.5f; }
bool Dark(engine::Color c) { return c.r < 0.15f && c.g < 0.15f && c.b < 0.25f; }
bool White(engine::Color c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; }
// The upper limit on blue is what tells cream from pure white; a cream with blue between 0.9 and
// 0.95 also passes White.
bool Cream(engine::Color c) { return c.r > 0.95f && c.g > 0.93f && c.b > 0.85f && c.b < 0.95f; }

// The left and right ends of the bar's inside, a tenth of its width each.
engine::Rect Slice(const engine::Rect& bar, float from, float to) {
  // `from` and `to` are fractions of the width: for a bar from x = 100 to 500, 0.9 and 1.0 give
  // 460 to 500 at full height.
  const float width = bar.max.x - bar.min.x;
  return {{bar.min.x + width * from, bar.min.y}, {bar.min.x + width * to, bar.max.y}};
}

class BootLook : public ::testing::Test {
 protected:
  template <class F>
  void WithScreen(F&& use) {
    std::unique_ptr<BootScreen> screen;
    try {
      screen = std::make_unique<BootScreen>(dir / "save.db");
    } catch (const std::exception& e) {
      // The skip returns from this helper only; the test body goes on after the call.
      GTEST_SKIP() << "no offscreen OpenGL on this machine: " << e.what();
    }
    // Runs outside the try block, so an exception thrown by the checks fails the test and is not
    // taken for missing OpenGL.
    use(*screen);
  }

  // Lives for the whole test, so a second WithScreen finds what the first one saved.
  test::TempDir dir;
};

TEST_F(BootLook, TheBarFillsFromTheLeftAsTheGameSceneLoadsWithItsPercentShown) {
  WithScreen([&](BootScreen& boot) {
    // Saved before the first frame runs, so that the loader finds the consent given and starts
    // loading.
    game::SaveSystem::Save(game::LicensePopup::AcceptKey, 1);
    ASSERT_TRUE(boot.RunUntil([&] { return boot.Fill() > 0.35f; })) << "the bar moves";
    const float fill = boot.Fill();
    // Between 0.35 and 0.8 the edge of the fill lies clear of both end slices checked below.
    ASSERT_LT(fill, 0.8f) << "part-way";
    const engine::Image image = boot.Shot("loading");
    // The rectangle covers the whole bar whatever the fill amount, so the slices are fractions of
    // the full width.
    const engine::Rect inside = boot.RectOf("Canvas/Bar/Fill");
    EXPECT_GT(Share(image, Slice(inside, 0.0f, 0.1f), Green), 0.95) << "filled at the left";
    EXPECT_GT(Share(image, Slice(inside, 0.9f, 1.0f), Dark), 0.95) << "still empty at the right";
    // Thin digits cover little of their text box, hence the low limit.
    EXPECT_GT(Share(image, boot.RectOf("Canvas/Percent"), White), 0.05) << "the per-cent figure is drawn";
    EXPECT_EQ(boot.world().ActiveScene().Name(), "Loader");
  });
}

TEST_F(BootLook, AFreshSaveShowsTheConsentOverTheBootScreenAndTheNextStartDoesNot) {
  WithScreen([&](BootScreen& boot) {
    // Forty frames are two thirds of a second, enough for the popup to be up.
    boot.Run(40);
    ASSERT_NE(boot.Consent(), nullptr);
    const engine::Image image = boot.Shot("consent");
    EXPECT_GT(Share(image, boot.PopupRectOf("Window/AcceptButton/Face"), Green), 0.7);
    EXPECT_GT(Share(image, boot.PopupRectOf("Window/Body"), Cream), 0.5) << "the terms' panel";
    EXPECT_LT(Share(image, boot.RectOf("Canvas/Bar/Fill"), Green), 0.01) << "nothing loads meanwhile";
    boot.Tap(boot.PopupRectOf("Window/AcceptButton"));
    EXPECT_EQ(game::SaveSystem::Load(game::LicensePopup::AcceptKey, 0), 1);
  });
  // The first screen is already destroyed here, so this is a new start that shares only the save
  // file.
  WithScreen([&](BootScreen& boot) {
    boot.Run(3);
    const engine::Image image = boot.Shot("second-start");
    EXPECT_EQ(boot.Consent(), nullptr);
    // Cream is the colour of the popup's terms panel, so hardly any of it here means that no popup
    // was drawn.
    EXPECT_LT(Share(image, boot.RectOf("Canvas/Title"), Cream), 0.01) << "no popup over the title";
    EXPECT_GT(boot.Fill(), 0.0f) << "loading straight away";
  });
}

}  // namespace
