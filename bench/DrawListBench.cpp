/*
 * Times the building of a draw list from a populated scene, without opening a window or drawing
 * anything. The scene, the camera and the built-in resources are set up once, and then the same
 * list is rebuilt from them on each iteration. The counters at the end describe the last build,
 * which shows how far instances were merged into batches.
 */
#include <array>
#include <memory>

#include <benchmark/benchmark.h>

#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/DrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace {

using namespace engine;

// The CPU half of a frame: culling, sorting and batching a level-sized scene
// of `range(0)` mesh renderers (a quarter with blob shadows), in 4 materials
// and 3 shapes, plus two particle systems of 200 particles each.
void BM_DrawListBuild(benchmark::State& state) {
  ManualClock clock;
  World world(clock);
  std::array<Material, 4> materials;
  // Materials go round by i % 4, so a quarter of the renderers are transparent and the list has
  // both an opaque and a transparent part to fill.
  materials[3].SetTransparent(true);
  const PrimitiveMesh shapes[] = {PrimitiveMesh::Capsule, PrimitiveMesh::Box, PrimitiveMesh::Sphere};
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    GameObject& object = world.ActiveScene().CreateObject("Thing");
    // Rows of 20 along x, 0.8 apart in z: object 45 lands at x = 5 - 10 = -5 and z = 2 * 0.8 =
    // 1.6.
    object.transform().SetPosition({static_cast<float>(i % 20) - 10.0f, 0.5f, static_cast<float>(i / 20) * 0.8f});
    // Since 3 and 4 share no factor, the shape and material pairs repeat only after 12 objects, so
    // each shape meets each material.
    object.AddComponent<MeshRenderer>(shapes[i % 3], &materials[static_cast<std::size_t>(i % 4)]);
    if (i % 4 == 0) object.AddComponent<BlobShadow>();
  }
  for (float x : {-3.0f, 3.0f}) {
    GameObject& sparks = world.ActiveScene().CreateObject("Sparks");
    sparks.transform().SetPosition({x, 1, 8});
    sparks.AddComponent<ParticleSystem>().Emit(200);
  }
  GameObject& cameraObject = world.ActiveScene().CreateObject("Camera");
  cameraObject.transform().SetPosition({0, 12, -6});
  cameraObject.transform().SetEulerAngles({50, 0, 0});
  Camera& camera = cameraObject.AddComponent<Camera>();

  std::array<std::unique_ptr<Mesh>, 7> primitives;
  render_detail::BuiltIns builtIns;
  // The array index doubles as the PrimitiveMesh value, so the array size has to keep step with
  // that enum. The unique_ptrs own the meshes, and builtIns only borrows them.
  for (std::size_t i = 0; i < primitives.size(); ++i) {
    primitives[i] = Mesh::CreatePrimitive(static_cast<PrimitiveMesh>(i));
    builtIns.primitives[i] = primitives[i].get();
  }
  Material plain;
  Texture dot(Image(4, 4, {1, 1, 1, 1}));
  builtIns.defaultMaterial = &plain;
  builtIns.softDot = &dot;

  // Kept outside the loop, so later builds can reuse whatever storage the list holds on to.
  render_detail::DrawList list;
  const RenderScene& scene = world.Service<RenderScene>();
  for (auto _ : state) {
    list.Build(scene, camera, builtIns);
    benchmark::DoNotOptimize(list.Instances().data());
  }
  state.counters["instances"] = static_cast<double>(list.Instances().size());
  state.counters["batches"] = static_cast<double>(list.Opaque().size() + list.Transparent().size());
}
BENCHMARK(BM_DrawListBuild)->Arg(500)->Arg(2000);

}  // namespace
