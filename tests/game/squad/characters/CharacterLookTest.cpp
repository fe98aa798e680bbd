/*
 * Renders squad gunners into an offscreen image and judges the colour of one sampled pixel on each
 * body. The fixture sets up the store, renderer, screen, camera and light; the test then places
 * prefabs, ticks the world and reads the picture back. Each sample point is projected through the
 * same camera that drew the frame, so the camera must not move between the last tick and the
 * sampling.
 */
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/content/Instantiate.h"
#include "engine/content/ResourceStore.h"
#include "engine/content/Template.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "game/persistence/StoreSavingType.h"
#include "game/squad/Squad.h"
#include "game/squad/SquadJoiner.h"
#include "support/TempDir.h"

namespace gametest {
namespace {

// A free level-0 gunner beside squad members of levels 0, 1 and 2, drawn offscreen from the
// front. The picture is also written under the test folder (squad/CharacterLook.png) for a
// person to look at.
class CharacterLook : public testing::Test {
 protected:
  static constexpr int kSize = 512;

  void SetUp() override {
    // Creating the context throws where no OpenGL is available. The skip leaves context null, and
    // since gtest still runs TearDown after a skipped SetUp, that null is what TearDown tests.
    try {
      context = std::make_unique<engine::OffscreenContext>(kSize, kSize);
    } catch (const std::exception& e) {
      GTEST_SKIP() << "no offscreen OpenGL on this machine: " << e.what();
    }
    engine::ResourceStore::Main().Reset(SE_ASSETS_DIR);
    engine::OpenPlatformStore(saves / "save.db");
    game::StoreSavingType::ResetCachedCountForTests();
    world.Service<engine::Renderer>().Attach(*context);
    world.Service<engine::Screen>().SetSize(kSize, kSize);
    engine::GameObject& cameraObject = world.ActiveScene().CreateObject("Camera");
    cameraObject.transform().SetPosition({0, 2.5f, 7});
    cameraObject.transform().LookAt({0, 1, 0});
    camera = &cameraObject.AddComponent<engine::Camera>();
    engine::GameObject& sun = world.ActiveScene().CreateObject("Sun");
    sun.transform().SetEulerAngles({50, 160, 0});
    sun.AddComponent<engine::Light>();
  }
  // The context is declared after the world and so is destroyed before it; detaching here keeps
  // the renderer from holding a context that is gone.
  void TearDown() override {
    if (context) world.Service<engine::Renderer>().Detach();
  }

  engine::GameObject& Place(const std::string& path, glm::vec3 at) {
    const auto& prefab = dynamic_cast<const engine::Template&>(engine::ResourceStore::Main().Load(path));
    engine::GameObject& copy = engine::Instantiate(prefab, world.ActiveScene());
    copy.transform().SetPosition(at);
    return copy;
  }
  // Screen y grows upwards while image rows count from the top, so y is flipped: a screen y of
  // 300.7 truncates to 300 and reads row 511 - 300 = 211. The point must project inside the
  // picture.
  engine::Color PixelOf(const engine::Image& image, glm::vec3 point) const {
    const glm::vec3 s = camera->WorldToScreenPoint(point);
    return image.Pixel(static_cast<int>(s.x), kSize - 1 - static_cast<int>(s.y));
  }

  test::TempDir saves;
  engine::ManualClock clock;
  engine::World world{clock};
  std::unique_ptr<engine::OffscreenContext> context;
  engine::Camera* camera = nullptr;
};

TEST_F(CharacterLook, FreeGunnersAreGreyAndEachMergeLevelWearsItsOwnColour) {
  // Far behind the camera's view, with its default members.
  auto& squad = *Place("Prefabs/Squad/Squad", {0, 0, -40}).GetComponent<game::Squad>();
  Place("Prefabs/Squad/Gunner0", {-3, 0, 0});
  const float x[3] = {-1.2f, 0.8f, 3.0f};
  // Used only to scale the sample points; the gunners take their size from their prefabs, so these
  // numbers have to agree with them.
  const float scale[3] = {1.0f, 1.25f, 1.5f};
  for (int level = 0; level < 3; ++level) {
    Place("Prefabs/Squad/Gunner" + std::to_string(level), {x[level], 0, 0})
        .GetComponent<game::SquadJoiner>()->Attach(squad);
  }
  for (int i = 0; i < 10; ++i) {
    clock.Advance(0.02);
    world.Tick();
  }
  const engine::Image image = context->ReadPixels();
  // Without the variable no picture is written, and the colour checks run all the same.
  if (const char* tmp = std::getenv("SE_TEST_TMP")) {
    const std::filesystem::path folder = std::filesystem::path(tmp) / "squad";
    std::filesystem::create_directories(folder);
    image.WritePng(folder / "CharacterLook.png");
  }
  // The sample sits on the front of the chest, towards the camera at z = 7. For level 2, with
  // scale 1.5, it is at y = 1.275 and z = 0.3.
  auto body = [&](float at, float size) { return PixelOf(image, {at, 0.85f * size, 0.2f * size}); };

  const engine::Color free = body(-3, 1);
  EXPECT_LT(std::abs(free.r - free.b), 0.08f) << "neutral grey";
  EXPECT_LT(std::abs(free.g - free.b), 0.08f) << "neutral grey";
  const engine::Color blue = body(x[0], scale[0]);
  // Channels of one pixel are compared with each other rather than with fixed values, which leaves
  // room for the lighting to change the brightness.
  EXPECT_GT(blue.b, blue.r + 0.2f) << "level 0 is blue";
  const engine::Color teal = body(x[1], scale[1]);
  EXPECT_GT(teal.g, teal.r + 0.2f) << "level 1 is teal";
  EXPECT_GT(teal.b, teal.r + 0.1f) << "level 1 is teal";
  const engine::Color violet = body(x[2], scale[2]);
  EXPECT_GT(violet.b, violet.g + 0.2f) << "level 2 is violet";
  EXPECT_GT(violet.r, violet.g + 0.1f) << "level 2 is violet";
}

}  // namespace
}  // namespace gametest
