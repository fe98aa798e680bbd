/*
 * Renders the shipped hit feedback into an offscreen picture and judges it by counting pixels of
 * an expected colour around a point. World positions go through the camera to screen points, and
 * those to image rows, before the colour tests run. Each test takes pictures at set moments around
 * a hit: while the effect shows and after it has ended. The sampled points and frame counts
 * therefore depend on the camera, the picture size and the timing of the effects.
 */
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/combat/Damageable.h"
#include "game/combat/feedback/FeedbackStage.h"
#include "game/levels/LevelManager.h"
#include "support/LookScene.h"

namespace gametest {
namespace {

using game::Damageable;

// The shipped feedback drawn offscreen at a phone's proportions, from above and behind as play
// shows it. The pictures are also written under the test folder (feedback/*.png) for a person
// to look at.
class FeedbackLook : public testing::Test, public FeedbackStage {
 protected:
  static constexpr int kWidth = 360;
  static constexpr int kHeight = 640;

  // Skipping here keeps the test body from running, but TearDown still runs, with context left
  // null.
  void SetUp() override {
    try {
      context = std::make_unique<engine::OffscreenContext>(kWidth, kHeight);
    } catch (const std::exception& e) {
      GTEST_SKIP() << "no offscreen OpenGL on this machine: " << e.what();
    }
    world.Service<engine::Renderer>().Attach(*context);
    world.Service<engine::Screen>().SetSize(kWidth, kHeight);
    camera = &test::AddLookScene(world, {0, 9, -8}, {0, 0.5f, 1.5f},
                                 dynamic_cast<engine::Material&>(Store().Load("materials/Grass")));
  }
  void TearDown() override {
    // The context is destroyed before the world in the base class, so the renderer has to let go
    // of it first.
    if (context) world.Service<engine::Renderer>().Detach();
  }

  // A stand-in character of `side` at `at`: a body with its side's hit flash, and its side's
  // health bar and hit effect pasted in as a template designer would.
  engine::GameObject& Character(const std::string& side, const std::string& material, glm::vec3 at) {
    // Any side but "Enemy" joins the player's team. The side is also the suffix of the spark,
    // flash and health bar names, so an asset of each must exist for it.
    const std::string team = side == "Enemy" ? "Enemy" : "Player";
    engine::GameObject& character = Spawn(R"({"name": ")" + side + R"(", "components": [
        {"class": "Damageable", "fields": {"_team": ")" + team + R"(", "_maxHp": 30}},
        {"class": "BloadEmitor", "fields": {"_bloadPrefab": "Prefabs/Feedback/HitSpark)" + side + R"("}},
        {"class": "DamageIndicator", "fields": {
            "RenderersToChangeMaterial": ["body", "head"], "DamagedMaterial": "materials/HitFlash)" + side + R"(",
            "MaterialChangeOverTime": {"interpolation": "Linear", "keys": [
                {"time": 0, "value": 1}, {"time": 0.12, "value": 1}, {"time": 0.13, "value": 0}]}}}],
      "children": [
        {"name": "Body", "position": [0, 0.9, 0], "scale": [0.7, 1.3, 0.45], "components": [
            {"class": "MeshRenderer", "id": "body", "fields": {"material": "materials/)" + material + R"("}}]},
        {"name": "Head", "position": [0, 1.8, 0], "scale": [0.45, 0.45, 0.45], "components": [
            {"class": "MeshRenderer", "id": "head", "fields": {"primitive": "Sphere", "material": "materials/)" +
                                               material + R"("}}]}]})");
    character.transform().SetPosition(at);
    PasteUnder("Prefabs/Feedback/HealthBar" + side, character);
    return character;
  }

  // The depth is dropped; the result counts y upwards from the bottom of the screen.
  glm::vec2 ScreenOf(glm::vec3 point) const {
    const glm::vec3 s = camera->WorldToScreenPoint(point);
    return {s.x, s.y};
  }
  static engine::Color PixelAt(const engine::Image& image, glm::vec2 screen) {
    // Image rows count down from the top, so y is flipped: a screen y of 632 is row 640 - 1 - 632
    // = 7. Points must lie inside the picture.
    return image.Pixel(static_cast<int>(screen.x), kHeight - 1 - static_cast<int>(screen.y));
  }
  // Pixels of `image` within `radius` of `screen` that `match`.
  static int CountNear(const engine::Image& image, glm::vec2 screen, int radius, bool (*match)(engine::Color)) {
    // The area is a square of side 2 * radius + 1: radius 2 looks at 25 pixels, 3 at 49 and 4 at
    // 81. The limits in the tests are to be read against these totals.
    int hits = 0;
    for (int dy = -radius; dy <= radius; ++dy) {
      for (int dx = -radius; dx <= radius; ++dx) {
        hits += match(PixelAt(image, screen + glm::vec2(dx, dy))) ? 1 : 0;
      }
    }
    return hits;
  }
  engine::Image Shot(const std::string& name) {
    const engine::Image image = context->ReadPixels();
    // Without the variable no file is written, and the test still gets its image.
    if (const char* tmp = std::getenv("SE_TEST_TMP")) {
      const std::filesystem::path folder = std::filesystem::path(tmp) / "feedback";
      std::filesystem::create_directories(folder);
      image.WritePng(folder / (name + ".png"));
    }
    return image;
  }

  std::unique_ptr<engine::OffscreenContext> context;
  // Null until SetUp has attached a context and added the scene, so ScreenOf cannot be used
  // earlier.
  engine::Camera* camera = nullptr;
};

bool IsRedBar(engine::Color c) { return c.r > 0.8f && c.g < 0.45f && c.b < 0.4f; }
bool IsGreenBar(engine::Color c) { return c.g > 0.7f && c.r < 0.5f; }
// Asks for all three channels to be high, so neither a red nor a green bar can pass as a flash.
bool IsFlash(engine::Color c) { return c.r > 0.9f && c.g > 0.88f && c.b > 0.85f; }
bool IsDark(engine::Color c) { return c.r < 0.25f && c.g < 0.25f && c.b < 0.25f; }

TEST_F(FeedbackLook, AHitEnemyFlashesAndItsBarShowsWhatIsLeftBesideAFullSquadBar) {
  Damageable& enemy = *Character("Enemy", "EnemyRed", {1.3f, 0, 1.5f}).GetComponent<Damageable>();
  Character("Player", "SquadLevel1", {-1.3f, 0, 1.5f});
  Frames(3);
  // 15 of 30 hit points leave exactly half a bar.
  enemy.DealDamage(15, Damageable::Team::Player, {});
  // The flash holds at full strength for 0.12 s, so these three frames have to end within that
  // time.
  Frames(3);
  const engine::Image image = Shot("EnemyHit");

  // More than 30 of 49 pixels must match, which leaves room for edges and shading.
  EXPECT_GT(CountNear(image, ScreenOf({1.3f, 0.9f, 1.5f}), 3, IsFlash), 30) << "the enemy's body flashes";
  EXPECT_EQ(CountNear(image, ScreenOf({-1.3f, 0.9f, 1.5f}), 4, IsFlash), 0) << "the squad member was not hit";
  // Half a bar: red over the left half, the dark background over the right.
  EXPECT_GT(CountNear(image, ScreenOf({1.3f - 0.25f, 2.45f, 1.5f}), 2, IsRedBar), 15);
  EXPECT_GT(CountNear(image, ScreenOf({1.3f + 0.3f, 2.45f, 1.5f}), 2, IsDark), 15);
  // Sampled on both sides of the bar's middle, since a full bar is green at both ends.
  EXPECT_GT(CountNear(image, ScreenOf({-1.3f + 0.3f, 2.2f, 1.5f}), 2, IsGreenBar), 15) << "a full squad bar";
  EXPECT_GT(CountNear(image, ScreenOf({-1.3f - 0.3f, 2.2f, 1.5f}), 2, IsGreenBar), 15);

  // Together with the three frames above this makes 15 since the hit, which must reach past 0.13
  // s, where the flash curve falls to 0.
  Frames(12);
  const engine::Image after = context->ReadPixels();
  EXPECT_EQ(CountNear(after, ScreenOf({1.3f, 0.9f, 1.5f}), 4, IsFlash), 0) << "the flash is over";
}

// Green is bounded on both sides: the lower limit keeps out plain red, the upper one yellow.
bool IsAmber(engine::Color c) { return c.r > 0.9f && c.g > 0.55f && c.g < 0.8f && c.b < 0.3f; }

TEST_F(FeedbackLook, AHitCartShowsItsBarAndTheScreenEdgesPulseRed) {
  engine::GameObject& cart = Place("Prefabs/Cart", {0, 0, 1.5f});
  PasteUnder("UI/CartHPBar", cart);
  Place("UI/CartDamageVignette", {0, 0, 0});
  Frames(2);
  // Raised by hand once the cart and its UI are in place and have run two frames, so that their
  // listeners can hear it.
  game::LevelManager::LevelLoaded.Invoke();
  Frames(2);
  const engine::Image before = context->ReadPixels();
  // The canvas is drawn at half scale: the bar spans 75..105 pixels from the top, its track
  // 130..288 pixels across.
  const glm::vec2 barLeft{165.0f, kHeight - 90.0f};
  // The middle of the top edge, 8 pixels down, where the vignette should show.
  const glm::vec2 edge{kWidth / 2.0f, kHeight - 8.0f};
  EXPECT_EQ(CountNear(before, barLeft, 3, IsAmber), 0) << "no bar before a hit";
  // The background colour before the hit, against which the pulse and its end are measured.
  const engine::Color calm = PixelAt(before, edge);

  Damageable& health = *cart.GetComponent<Damageable>();
  health.DealDamage(health.MAXHp() / 2, Damageable::Team::Enemy, {});
  Frames(7);  // near the pulse's peak
  const engine::Image image = Shot("CartHit");
  EXPECT_GT(CountNear(image, barLeft, 3, IsAmber), 30) << "the bar's left half is filled";
  // The track's middle is (130 + 288) / 2 = 209, so x = 165 lies in the filled half and 250 in the
  // empty one.
  EXPECT_EQ(CountNear(image, {250.0f, kHeight - 90.0f}, 3, IsAmber), 0) << "its right half is not";
  const engine::Color pulsed = PixelAt(image, edge);
  // Red minus green measures how red the pixel is, not how bright: a grey of any brightness gives
  // 0. It must grow by more than 0.3 over the calm picture.
  EXPECT_GT(pulsed.r - pulsed.g, calm.r - calm.g + 0.3f) << "the top edge turns red";

  Seconds(2.5);
  const engine::Image later = context->ReadPixels();
  EXPECT_EQ(CountNear(later, barLeft, 3, IsAmber), 0) << "the bar hides again";
  // Compared with the calm picture and not a fixed colour, so the test does not depend on what
  // lies behind the edge.
  EXPECT_NEAR(PixelAt(later, edge).r, calm.r, 0.05f) << "and the edges calm down";
}

}  // namespace
}  // namespace gametest
