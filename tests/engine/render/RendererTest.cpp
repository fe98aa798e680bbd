/*
 * Draws small scenes offscreen and judges the result by reading pixels back. Each test adds
 * objects to the fixture's world, calls Draw to tick one frame, and samples the image at a fixed
 * pixel or where the camera sees a world point. Colours are compared with tolerances, since
 * lighting and blending make exact values impractical. Other tests count draw calls, compare a
 * saved screenshot, and replace the graphics context while the renderer is in use.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/BlobShadow.h"
#include "engine/render/Image.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/RenderFixture.h"
#include "support/TempDir.h"

namespace engine {
namespace {

// Sums the differences of the three colour channels, so it runs from 0 to 3 for colours in range.
// Alpha is ignored.
float Distance(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

class RendererTest : public test_render::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    // A skip in the base SetUp returns from that function alone, so it has to be checked again
    // before going on.
    if (IsSkipped()) return;
    red.SetColor({0.9f, 0.1f, 0.1f, 1});
    green.SetColor({0.2f, 0.75f, 0.2f, 1});
    // The plane is 10 units wide, so this scale makes the ground reach 15 units from the origin
    // each way.
    Add("Ground", PrimitiveMesh::Plane, green, {0, 0, 0}, {3, 1, 3});
  }

  // Kept as members because renderers are given the address of their material, which has to stay
  // valid through every Draw of a test.
  Material red{"Red"};
  Material green{"Green"};
};

TEST_F(RendererTest, RedBoxOnGreenGroundUnderBlueSky) {
  Add("Box", PrimitiveMesh::Box, red, {0, 1, 0}, {2, 2, 2});
  Image image = Draw();
  ASSERT_EQ(image.Width(), kSize);
  ASSERT_EQ(image.Height(), kSize);

  // The camera looks at (0, 0.5, 0), and that line of sight meets the front of the box at a height
  // of about 1.2.
  Color centre = image.Pixel(kSize / 2, kSize / 2);
  EXPECT_GT(centre.r, 0.5f);
  EXPECT_LT(centre.g, 0.3f);
  EXPECT_LT(centre.b, 0.3f);

  // Image rows count from the top, so this is near the lower edge, where the ground shows in front
  // of the box.
  Color lower = image.Pixel(kSize / 2, kSize - 10);
  EXPECT_GT(lower.g, 0.5f);
  EXPECT_GT(lower.g, lower.r + 0.2f);
  EXPECT_GT(lower.g, lower.b + 0.2f);

  Color top = image.Pixel(kSize / 2, 4);
  EXPECT_GT(top.b, 0.7f);
  EXPECT_GT(top.b, top.r + 0.3f);
  EXPECT_EQ(image.Pixel(3, 3).a, 1.0f) << "the picture is opaque";

  // The sunny top of the box is brighter than its shaded front.
  Color boxTop = PixelOf(image, {0, 2, -0.5f});
  Color boxFront = PixelOf(image, {0.5f, 1, -1});
  EXPECT_GT(boxTop.r, boxFront.r);
  // The gradient runs from the bottom colour up to the top colour.
  EXPECT_GT(top.b - top.r, image.Pixel(kSize / 2, 60).b - image.Pixel(kSize / 2, 60).r - 0.01f);
}

TEST_F(RendererTest, FogPullsFarPixelsTowardTheFogColour) {
  Add("Box", PrimitiveMesh::Box, red, {0, 1, 0});
  // About 22.8 units from the camera at (0, 6, -8), past the fog's end at 20, yet still on the
  // ground, which stops at z = 15. The near point is 7.5 units away, inside the start distance of
  // 8.
  const glm::vec3 far(0, 0, 14);
  const glm::vec3 near(0, 0, -3.5f);
  // Drawn before fog is switched on, as the reference for both points and for the sky.
  Image clear = Draw();

  const Color fogColor{0.9f, 0.4f, 0.9f, 1};
  RenderSettings& settings = renderer->Settings();
  settings.SetFogEnabled(true);
  settings.SetFogColor(fogColor);
  settings.SetFogStartDistance(8);
  settings.SetFogEndDistance(20);
  Image fogged = Draw();

  EXPECT_LT(Distance(PixelOf(fogged, far), fogColor), 0.1f) << "past the end distance only fog is left";
  EXPECT_GT(Distance(PixelOf(clear, far), fogColor), 0.5f);
  EXPECT_LT(Distance(PixelOf(fogged, near), PixelOf(clear, near)), 0.02f) << "nearer than the start: no fog";
  EXPECT_LT(Distance(fogged.Pixel(kSize / 2, 2), clear.Pixel(kSize / 2, 2)), 0.02f) << "the sky is not fogged";
}

TEST_F(RendererTest, SolidColourClearAndSkyMaterialReplaceTheGradient) {
  camera->SetClearMode(CameraClear::SolidColor);
  camera->SetBackgroundColor({1, 1, 0, 1});
  EXPECT_LT(Distance(Draw().Pixel(kSize / 2, 2), {1, 1, 0, 1}), 0.02f);

  // The sky material shows only in this mode, so the solid colour has to be switched off first.
  camera->SetClearMode(CameraClear::Sky);
  Material sky("Sky");
  sky.SetColor({0, 1, 1, 1});
  renderer->Settings().SetSkyMaterial(&sky);
  EXPECT_LT(Distance(Draw().Pixel(kSize / 2, 2), {0, 1, 1, 1}), 0.02f);
}

TEST_F(RendererTest, SameMeshAndMaterialGoOutAsOneInstancedDraw) {
  for (int i = 0; i < 100; ++i) {
    // Ten columns and ten rows, 0.5 apart: crate 37 stands at x = 3.5 - 2.25 = 1.25 and z = 1.5. A
    // height of 0.2 is half the crate's size, which rests it on the ground.
    Add("Crate", PrimitiveMesh::Box, red, {0.5f * static_cast<float>(i % 10) - 2.25f, 0.2f, 0.5f * static_cast<float>(i / 10)},
        glm::vec3(0.4f));
  }
  Draw();
  const RenderStats& stats = renderer->LastFrameStats();
  EXPECT_EQ(stats.drawCalls, 3) << "sky, ground, and the hundred crates";
  // The hundred crates and the ground. The sky costs a draw call but is not counted as an
  // instance.
  EXPECT_EQ(stats.instances, 101);
}

TEST_F(RendererTest, TransparentThingsBlendBackToFront) {
  Material nearGlass("Near");
  nearGlass.SetColor({1, 0, 0, 0.6f});
  nearGlass.SetTransparent(true);
  nearGlass.SetUnlit(true);
  Material farGlass("Far");
  farGlass.SetColor({0, 0, 1, 0.6f});
  farGlass.SetTransparent(true);
  farGlass.SetUnlit(true);
  // Added near first, so drawing in creation order would put the far one on top.
  Add("Near", PrimitiveMesh::Sphere, nearGlass, {0, 1.5f, -2}, glm::vec3(1.5f));
  Add("Far", PrimitiveMesh::Sphere, farGlass, {0, 1.5f, 0}, glm::vec3(3.0f));
  Color seen = PixelOf(Draw(), {0, 1.5f, -2});
  // With red blended last, red is at least 0.6 and blue at most 0.4. The wrong order would swap
  // those limits, so both checks would fail.
  EXPECT_GT(seen.r, 0.5f);
  EXPECT_GT(seen.r, seen.b + 0.2f);
}

TEST_F(RendererTest, TexturesKeepTheirOrientation) {
  Image picture(2, 2);
  picture.SetPixel(0, 0, {1, 0, 0, 1});  // top left
  picture.SetPixel(1, 0, {0, 1, 0, 1});  // top right
  picture.SetPixel(0, 1, {0, 0, 1, 1});  // bottom left
  picture.SetPixel(1, 1, {1, 1, 1, 1});  // bottom right
  Texture texture(picture);
  // Nearest keeps the four texels as flat blocks. Smoothing would mix their colours at the sampled
  // points.
  texture.SetFilter(TextureFilter::Nearest);
  Material board("Board");
  board.SetTexture(&texture);
  board.SetUnlit(true);
  // A quad facing the camera, its right along the camera's right.
  MeshRenderer& quad = Add("Board", PrimitiveMesh::Quad, board, {0, 2, -2}, glm::vec3(3.0f));
  // The quad's front is its local -Z side, so sharing the camera's rotation turns that side
  // towards the camera.
  quad.transform().SetRotation(camera->transform().Rotation());
  Image image = Draw();
  const Transform& t = quad.transform();
  auto at = [&](float right, float up) { return PixelOf(image, t.Position() + t.Right() * right + t.Up() * up); };
  // The quad reaches 1.5 units from its centre, so an offset of 0.7 lands near the middle of each
  // quarter.
  EXPECT_LT(Distance(at(-0.7f, 0.7f), {1, 0, 0, 1}), 0.05f);
  EXPECT_LT(Distance(at(0.7f, 0.7f), {0, 1, 0, 1}), 0.05f);
  EXPECT_LT(Distance(at(-0.7f, -0.7f), {0, 0, 1, 1}), 0.05f);
  EXPECT_LT(Distance(at(0.7f, -0.7f), {1, 1, 1, 1}), 0.05f);
}

// Every mipmap level is there: a texture missing its smaller levels samples as black.
TEST_F(RendererTest, AFarSmoothTextureShowsTheMeanOfItsPixels) {
  // Far more texels than the quad covers pixels: only a small level samples it smoothly.
  Image checks(256, 256);
  for (int y = 0; y < 256; ++y) {
    // Neighbouring texels alternate between white and black, so no single texel has the expected
    // grey; only averaging can produce it.
    for (int x = 0; x < 256; ++x) checks.SetPixel(x, y, (x + y) % 2 == 0 ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1});
  }
  Texture texture(checks);
  // The test relies on smooth filtering being the default, so that is checked before anything is
  // drawn.
  ASSERT_EQ(texture.Filter(), TextureFilter::Linear);
  Material board("Board");
  board.SetTexture(&texture);
  board.SetUnlit(true);
  MeshRenderer& quad = Add("Board", PrimitiveMesh::Quad, board, {0, 2, -2}, glm::vec3(1.0f));
  quad.transform().SetRotation(camera->transform().Rotation());
  const Color seen = PixelOf(Draw(), quad.transform().Position());
  // The limit is shared by three channels, about 0.05 each. Pure black or pure white would be 1.5
  // away.
  EXPECT_LT(Distance(seen, {0.5f, 0.5f, 0.5f, 1}), 0.15f) << seen.r << " " << seen.g << " " << seen.b;
}

TEST_F(RendererTest, BlobShadowsDarkenTheGroundAndFadeWithHeight) {
  GameObject& ball = world.ActiveScene().CreateObject("Ball");
  ball.transform().SetPosition({2, 0.5f, 0});
  auto& shadow = ball.AddComponent<BlobShadow>();
  shadow.SetRadius(1.0f);
  shadow.SetOpacity(0.6f);
  const glm::vec3 under(2, 0, 0);
  const Color withShadow = PixelOf(Draw(), under);
  // Disabling the component gives the bare ground at the same spot, which the shadowed colours are
  // measured against.
  shadow.SetEnabled(false);
  const Color without = PixelOf(Draw(), under);
  EXPECT_LT(withShadow.g, without.g - 0.2f);
  EXPECT_LT(Distance(PixelOf(Draw(), {2, 0, 1.5f}), without), 0.6f) << "soft: nothing past the radius";

  shadow.SetEnabled(true);
  // The same point is sampled again with only the height changed, from 0.5 to 10, so any darkness
  // left would come from the shadow.
  ball.transform().SetPosition({2, 10, 0});
  EXPECT_LT(Distance(PixelOf(Draw(), under), without), 0.02f) << "gone once high above the ground";
}

TEST_F(RendererTest, LinesSpritesAndParticlesShowWhereTheCameraSeesThem) {
  GameObject& path = world.ActiveScene().CreateObject("Path");
  auto& line = path.AddComponent<LineRenderer>();
  line.SetPoints({{-3, 0.1f, -2}, {0, 0.1f, -2}, {3, 0.1f, -2}});
  line.SetWidth(0.4f);
  line.SetColor({1, 1, 0, 1});

  GameObject& marker = world.ActiveScene().CreateObject("Marker");
  marker.transform().SetPosition({-2, 2, 2});
  auto& sprite = marker.AddComponent<SpriteRenderer>();
  sprite.SetBillboard(true);
  sprite.SetColor({1, 0, 1, 1});

  GameObject& sparks = world.ActiveScene().CreateObject("Sparks");
  sparks.transform().SetPosition({2, 2, 2});
  auto& particles = sparks.AddComponent<ParticleSystem>();
  // No speed and no emission rate: the three particles emitted below stay around the emitter,
  // where the pixel is read.
  particles.SetStartSpeed(0);
  particles.SetStartSize(1.5f);
  particles.SetStartColor({1, 1, 1, 1});
  particles.SetEmissionRate(0);
  particles.Emit(3);

  Image image = Draw();
  // Sampled halfway between the second and third points, so the segment itself has to be drawn and
  // not just its ends.
  EXPECT_LT(Distance(PixelOf(image, {1.5f, 0.1f, -2}), {1, 1, 0, 1}), 0.1f);
  EXPECT_LT(Distance(PixelOf(image, {-2, 2, 2}), {1, 0, 1, 1}), 0.1f);
  Color spark = PixelOf(image, {2, 2, 2});
  EXPECT_GT(spark.r, 0.8f);
  EXPECT_GT(spark.g, 0.8f) << "the soft dot is white at its centre";
}

TEST_F(RendererTest, ScreenshotsDecodeToTheFrameSize) {
  Add("Box", PrimitiveMesh::Box, red, {0, 1, 0});
  test::TempDir dir;
  Image frame = Draw();
  // No frame is drawn in between, so the file must hold the same picture as the image read above.
  // PNG is lossless, which allows an exact comparison of bytes.
  Screenshot::Save(*context, dir / "frame.png");
  Image decoded = Image::LoadPng(dir / "frame.png");
  EXPECT_EQ(decoded.Width(), kSize);
  EXPECT_EQ(decoded.Height(), kSize);
  EXPECT_EQ(decoded.Bytes(), frame.Bytes());
}

TEST_F(RendererTest, LosingTheContextReleasesItAndANewOneWorks) {
  // Destroys the context while the renderer is still attached to it. The renderer has to let go by
  // itself, as Detach is not called here.
  context.reset();
  EXPECT_EQ(renderer->Context(), nullptr);
  world.Tick();  // nothing to draw into: a no-op, not a crash
  world.Tick();
  context = std::make_unique<OffscreenContext>(kSize, kSize);
  // The ground was last set up with the old context, so what it needs for drawing has to be made
  // again in this one.
  renderer->Attach(*context);
  Add("Box", PrimitiveMesh::Box, red, {0, 1, 0}, {2, 2, 2});
  EXPECT_GT(Draw().Pixel(kSize / 2, kSize / 2).r, 0.5f);
}

}  // namespace
}  // namespace engine
