/*
 * Checks that materials and render components take their values from authored JSON. Each test
 * writes asset files into a temporary directory, opens a ResourceStore on it and loads by path.
 * The second test goes on to instantiate a template in a world and reads the fields back from the
 * copy's components.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "engine/content/Instantiate.h"
#include "engine/content/ResourceStore.h"
#include "engine/content/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "support/TempDir.h"

namespace engine {
namespace {

class RenderContentTest : public ::testing::Test {
 protected:
  // The path is relative to the temporary directory. Parent folders are created first because
  // ofstream does not create them.
  void Write(const std::filesystem::path& path, const char* json) {
    std::filesystem::create_directories((dir / path).parent_path());
    std::ofstream(dir / path) << json;
  }

  test::TempDir dir;
};

TEST_F(RenderContentTest, MaterialsAreAuthoredAsAssets) {
  Write("Materials/Glass.json",
        R"({"class": "Material", "fields": {"color": [0.2, 0.4, 1, 0.5], "transparent": true, "unlit": true}})");
  ResourceStore store(dir.Path());
  // Assets are loaded by their path under the store's root, without the .json extension. The cast
  // on a pointer gives null for an asset of another class, which the assertion reports.
  auto* glass = dynamic_cast<Material*>(&store.Load("Materials/Glass"));
  ASSERT_NE(glass, nullptr);
  EXPECT_EQ(glass->GetColor(), (Color{0.2f, 0.4f, 1, 0.5f}));
  EXPECT_TRUE(glass->Transparent());
  EXPECT_TRUE(glass->Unlit());
}

TEST_F(RenderContentTest, RenderComponentsTakeTheirAuthoredFields) {
  Write("Materials/Red.json", R"({"class": "Material", "fields": {"color": "#FF0000"}})");
  // The renderer names its material by asset path, so loading has to follow a reference from one
  // file into another.
  Write("Templates/Enemy.json", R"({"template": {"name": "Enemy", "components": [
      {"class": "MeshRenderer", "fields": {"primitive": "Capsule", "material": "Materials/Red"}},
      {"class": "Camera", "fields": {"fieldOfView": 40, "clearMode": "SolidColor", "depth": 2}},
      {"class": "ParticleSystem", "fields": {"burstCount": 7, "playOnAwake": true, "seed": 9}}]}})");
  ResourceStore store(dir.Path());
  auto& enemy = dynamic_cast<Template&>(store.Load("Templates/Enemy"));
  ManualClock clock;
  World world(clock);
  GameObject& copy = Instantiate(enemy, world.ActiveScene());

  auto* renderer = copy.GetComponent<MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->Primitive(), PrimitiveMesh::Capsule);
  ASSERT_NE(renderer->GetMaterial(), nullptr);
  // A colour written as six hex digits gets full alpha.
  EXPECT_EQ(renderer->GetMaterial()->GetColor(), (Color{1, 0, 0, 1}));
  auto* camera = copy.GetComponent<Camera>();
  ASSERT_NE(camera, nullptr);
  EXPECT_FLOAT_EQ(camera->FieldOfView(), 40);
  EXPECT_EQ(camera->ClearMode(), CameraClear::SolidColor);
  // The world has no other camera, so the instantiated one must have registered itself to be found
  // here.
  EXPECT_EQ(Camera::Main(world), camera);
  auto* particles = copy.GetComponent<ParticleSystem>();
  ASSERT_NE(particles, nullptr);
  EXPECT_EQ(particles->Seed(), 9u);
  // The world is never ticked, so all 7 particles come from waking. That works only if the
  // authored fields are applied before the copy wakes.
  EXPECT_EQ(particles->Particles().size(), 7u) << "played on waking with its authored burst";
}

}  // namespace
}  // namespace engine
