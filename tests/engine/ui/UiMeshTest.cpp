/*
 * Builds the UI's vertices, indices and batches without a graphics context and checks the geometry
 * of fills, sliced sprites, clipping, alpha and text. SetUp creates a canvas, the tests place
 * boxes under it, change properties and call Build, then judge the mesh by its bounds, its area or
 * single vertices. The canvas maps units to pixels one to one, so expected rectangles use the same
 * numbers as the boxes.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiMeshBuilder.h"

namespace engine {
namespace {

// The UI's triangles as the draw would send them, built headless.
class UiMeshTest : public test_ui::UiFixture {
 protected:
  void SetUp() override { root = &MakeCanvas().gameObject(); }

  // Passes on a reference and not a copy, so a test that compares across builds should keep values
  // such as the bounds, not the mesh.
  const UiMeshBuilder& Build() { return world.Service<UiScene>().Build(); }

  // The bounds of every vertex, and the area the triangles cover.
  static Rect Bounds(const UiMeshBuilder& mesh) {
    // Starts inside out, so the first vertex sets both corners. An empty mesh keeps this inverted
    // rectangle, which is why emptiness is tested on Vertices() instead.
    Rect r{glm::vec2(1e9f), glm::vec2(-1e9f)};
    for (const UiVertex& v : mesh.Vertices()) {
      r.min = glm::min(r.min, v.position);
      r.max = glm::max(r.max, v.position);
    }
    return r;
  }
  static float Area(const UiMeshBuilder& mesh) {
    float area = 0;
    const auto& v = mesh.Vertices();
    const auto& i = mesh.Indices();
    for (std::size_t t = 0; t + 2 < i.size(); t += 3) {
      glm::vec2 a = v[i[t]].position, b = v[i[t + 1]].position, c = v[i[t + 2]].position;
      // Half the absolute cross product, so the winding does not matter. Overlapping triangles
      // would be counted twice, and the sum is the covered area only when they do not overlap.
      area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
  }
  // Alpha sits in the top eight bits of the packed colour, so 0xFF there gives 1.
  static float AlphaOf(const UiVertex& v) { return static_cast<float>(v.color >> 24) / 255.0f; }

  GameObject* root = nullptr;
};

TEST_F(UiMeshTest, LinearFillsCoverTheirAmountFromTheOrigin) {
  UiImage& bar = MakePanel(*root, "Bar", {100, 100}, {500, 140});
  bar.SetType(ImageType::Filled);
  bar.SetFillAmount(0.25f);
  Rect r = Bounds(Build());
  // The bar is 400 wide, so a quarter is 100 units, from x = 100 to 200.
  EXPECT_EQ(r, (Rect{{100, 100}, {200, 140}}));

  bar.SetFillOrigin(FillOrigin::Right);
  EXPECT_EQ(Bounds(Build()), (Rect{{400, 100}, {500, 140}}));

  bar.SetFillMethod(FillMethod::Vertical);
  bar.SetFillOrigin(FillOrigin::Top);
  bar.SetFillAmount(0.5f);
  // Half of the height of 40 is 20, measured down from the top edge at 140.
  EXPECT_EQ(Bounds(Build()), (Rect{{100, 120}, {500, 140}}));
  bar.SetFillOrigin(FillOrigin::Bottom);
  EXPECT_EQ(Bounds(Build()), (Rect{{100, 100}, {500, 120}}));

  bar.SetFillAmount(0);
  // A zero amount adds no vertices at all, not a quad of zero width.
  EXPECT_TRUE(Build().Vertices().empty());
  bar.SetFillAmount(7);
  EXPECT_FLOAT_EQ(bar.FillAmount(), 1) << "clamped";
}

TEST_F(UiMeshTest, RadialFillSweepsClockwiseFromTheTop) {
  UiImage& dial = MakePanel(*root, "Dial", {100, 100}, {300, 300});
  dial.SetType(ImageType::Filled);
  dial.SetFillMethod(FillMethod::Radial360);
  // 0.9 ends between two eighths, where the area is not proportional to the amount, so that round
  // checks only the bounds.
  for (float amount : {0.125f, 0.25f, 0.5f, 0.75f, 0.9f}) {
    dial.SetFillAmount(amount);
    const UiMeshBuilder& mesh = Build();
    // On a square the swept area grows with the angle at the eighths.
    if (amount != 0.9f) {
      // For 0.125 the sweep is one triangle from the centre with two sides of 100, so its area is
      // 5000, which is 0.125 * 200 * 200.
      EXPECT_NEAR(Area(mesh), amount * 200 * 200, 1.0f) << amount;
    }
    EXPECT_GE(Bounds(mesh).min.x, 100 - 1e-3f);
    EXPECT_LE(Bounds(mesh).max.y, 300 + 1e-3f);
  }
  dial.SetFillAmount(0.25f);
  const Rect quarter = Bounds(Build());
  EXPECT_EQ(quarter, (Rect{{200, 200}, {300, 300}})) << "the top right quarter comes first";
}

TEST_F(UiMeshTest, HalfTurnFillSweepsAGaugeAboutItsOriginEdge) {
  // Twice as wide as high, so the swept area grows with the angle at the quarters.
  UiImage& gauge = MakePanel(*root, "Gauge", {100, 100}, {300, 200});
  gauge.SetType(ImageType::Filled);
  gauge.SetFillMethod(FillMethod::Radial180);
  gauge.SetFillOrigin(FillOrigin::Bottom);
  for (float amount : {0.25f, 0.5f, 0.75f}) {
    gauge.SetFillAmount(amount);
    const UiMeshBuilder& mesh = Build();
    // The sweep turns about (200, 100), the middle of the bottom edge. At 0.25 it covers a
    // triangle with two sides of 100, an area of 5000 out of 20000.
    EXPECT_NEAR(Area(mesh), amount * 200 * 100, 1.0f) << amount;
    EXPECT_GE(Bounds(mesh).min.y, 100 - 1e-3f);
    EXPECT_LE(Bounds(mesh).max.y, 200 + 1e-3f);
  }
  const auto expectNear = [](const Rect& a, const Rect& b) {
    EXPECT_NEAR(a.min.x, b.min.x, 1e-3f);
    EXPECT_NEAR(a.min.y, b.min.y, 1e-3f);
    EXPECT_NEAR(a.max.x, b.max.x, 1e-3f);
    EXPECT_NEAR(a.max.y, b.max.y, 1e-3f);
  };
  gauge.SetFillAmount(0.5f);
  SCOPED_TRACE("from the left up to the top");
  expectNear(Bounds(Build()), {{100, 100}, {200, 200}});

  struct Origin {
    FillOrigin origin;
    Rect half;  // the first half of the sweep
  };
  UiImage& dial = MakePanel(*root, "Dial", {400, 100}, {600, 300});
  dial.SetType(ImageType::Filled);
  dial.SetFillMethod(FillMethod::Radial180);
  dial.SetFillAmount(0.5f);
  // The mesh holds the whole scene, so the gauge is switched off to keep its vertices out of the
  // dial's bounds and area.
  gauge.gameObject().SetActive(false);
  // The sweep is clockwise about the middle of the origin edge. From the left edge the pivot is
  // (400, 200) and the sweep starts upward, so its first half is the upper half of the dial; the
  // other origins turn the same picture.
  for (const Origin& o : {Origin{FillOrigin::Left, {{400, 200}, {600, 300}}},
                          Origin{FillOrigin::Top, {{500, 100}, {600, 300}}},
                          Origin{FillOrigin::Right, {{400, 100}, {600, 200}}}}) {
    dial.SetFillOrigin(o.origin);
    const UiMeshBuilder& mesh = Build();
    expectNear(Bounds(mesh), o.half);
    EXPECT_NEAR(Area(mesh), 0.5f * 200 * 200, 1.0f) << "half the rectangle";
  }
}

TEST_F(UiMeshTest, SlicedSpritesKeepTheirBorders) {
  // The sprite refers to this texture by pointer, so it has to outlive the builds that use it.
  Texture texture(Image(30, 30, {1, 1, 1, 1}));
  UiImage& button = MakePanel(*root, "Button", {100, 100}, {300, 160});
  // The zero region selects the whole texture, and the last value sets a border of 10 on all four
  // sides.
  button.SetSprite({&texture, glm::vec4(0.0f), glm::vec4(10.0f)});
  button.SetType(ImageType::Sliced);
  const UiMeshBuilder& mesh = Build();
  // Three by three quads with four vertices each, and neighbours do not share vertices.
  ASSERT_EQ(mesh.Vertices().size(), 9u * 4u);
  const UiVertex& corner = mesh.Vertices()[2];  // the lower-left quad's upper-right corner
  EXPECT_EQ(corner.position, glm::vec2(110, 110));
  // The border ends 10 pixels into a 30-pixel texture, so u is one third.
  EXPECT_NEAR(corner.uv.x, 1.0f / 3.0f, 1e-5f);
  EXPECT_EQ(Bounds(mesh), (Rect{{100, 100}, {300, 160}}));

  // Two borders of 10 cannot fit into a width of 10, so each shrinks to 5 and they meet at 105.
  button.gameObject().GetComponent<RectTransform>()->SetSizeDelta({10, 10});
  EXPECT_EQ(Build().Vertices()[2].position, glm::vec2(105, 105)) << "borders shrink in a small rectangle";
}

TEST_F(UiMeshTest, PreserveAspectFitsTheSpriteInside) {
  Texture texture(Image(20, 10, {1, 1, 1, 1}));
  UiImage& icon = MakePanel(*root, "Icon", {100, 100}, {200, 200});
  icon.SetSprite({&texture});
  icon.SetPreserveAspect(true);
  // The sprite is twice as wide as high, so in a box of 100 by 100 it becomes 100 by 50.
  EXPECT_EQ(Bounds(Build()), (Rect{{100, 100}, {200, 150}})) << "pivot at the bottom: it sits at the bottom";
}

TEST_F(UiMeshTest, SpriteRegionsCountFromTheTextureTopLeft) {
  Texture texture(Image(4, 8, {1, 1, 1, 1}));
  Sprite sprite{&texture, {1, 2, 2, 4}};
  EXPECT_EQ(sprite.Size(), glm::vec2(2, 4));
  // The region starts at column 1, row 2 and is 2 by 4 in a 4 by 8 texture. Rows count down while
  // v counts up, so v runs from 1 - 6/8 = 0.25 to 1 - 2/8 = 0.75.
  EXPECT_EQ(sprite.Uv(), (Rect{{0.25f, 0.25f}, {0.75f, 0.75f}}));
  EXPECT_EQ((Sprite{&texture, {0, 0, 2, 2}}.Uv()), (Rect{{0, 0.75f}, {0.5f, 1}})) << "the top rows are at v = 1";
  EXPECT_EQ(Sprite{&texture}.Size(), glm::vec2(4, 8)) << "no region: the whole texture";
}

TEST_F(UiMeshTest, BatchesBreakOnlyForAnotherTextureOrClip) {
  MakePanel(*root, "Panel", {0, 0}, {400, 400});
  Text& label = MakeBox(*root, "Label", {10, 10}, {390, 60}).gameObject().AddComponent<Text>();
  label.SetText("Shop");
  MakePanel(*root, "Badge", {300, 300}, {350, 350});
  EXPECT_EQ(Build().Batches().size(), 1u) << "plain colour and text share the glyph atlas";

  Texture texture(Image(4, 4, {1, 0, 0, 1}));
  MakePanel(*root, "Icon", {0, 0}, {10, 10}).SetSprite({&texture});
  RectTransform& viewport = MakeBox(*root, "Viewport", {0, 400}, {400, 800});
  viewport.gameObject().AddComponent<RectMask>();
  MakePanel(viewport.gameObject(), "Item", {0, 0}, {400, 100});
  // In canvas units this lies at y from 900 to 1000, above the viewport's top at 800.
  MakePanel(viewport.gameObject(), "Hidden", {0, 500}, {400, 600});
  const UiMeshBuilder& mesh = Build();
  // Panel, label and badge form the first batch and the icon's own texture the second. The item
  // goes back to the atlas but carries a clip, so it starts the third.
  ASSERT_EQ(mesh.Batches().size(), 3u);
  EXPECT_EQ(mesh.Batches()[1].texture, &texture);
  EXPECT_TRUE(mesh.Batches()[2].clipped);
  EXPECT_EQ(mesh.Batches()[2].clip, (Rect{{0, 400}, {400, 800}}));
  EXPECT_EQ(mesh.Batches()[2].indexCount, 6u) << "the item outside the viewport is culled";
}

TEST_F(UiMeshTest, GroupAlphaAndColourAlphaMultiply) {
  UiImage& panel = MakePanel(*root, "Panel", {0, 0}, {100, 100});
  panel.SetColor({1, 1, 1, 0.5f});
  CanvasGroup& group = root->AddComponent<CanvasGroup>();
  group.SetAlpha(0.5f);
  // Asserted first, because the next line reads vertex 0.
  ASSERT_FALSE(Build().Vertices().empty());
  // 0.5 * 0.5 = 0.25, with a tolerance for storing alpha in eight bits.
  EXPECT_NEAR(AlphaOf(Build().Vertices()[0]), 0.25f, 0.01f);
  group.SetAlpha(0);
  EXPECT_TRUE(Build().Vertices().empty()) << "nothing is drawn for an invisible group";
}

struct AlignmentCase {
  HorizontalAlignment horizontal;
  VerticalAlignment vertical;
};

TEST_F(UiMeshTest, TextGlyphsSitWhereTheAlignmentPutsThem) {
  RectTransform& box = MakeBox(*root, "Label", {100, 100}, {500, 300});
  Text& text = box.gameObject().AddComponent<Text>();
  text.SetText("Hello");
  text.SetFontSize(40);
  const float width = text.PreferredSize().x;
  // Three pairs are enough to visit each horizontal and each vertical setting once.
  const AlignmentCase cases[] = {
      {HorizontalAlignment::Left, VerticalAlignment::Top},
      {HorizontalAlignment::Center, VerticalAlignment::Middle},
      {HorizontalAlignment::Right, VerticalAlignment::Bottom},
  };
  for (const auto& c : cases) {
    text.SetHorizontalAlignment(c.horizontal);
    text.SetVerticalAlignment(c.vertical);
    const Rect r = Bounds(Build());
    const char* name = EnumName(c.horizontal).data();
    // Five letters with one quad each.
    EXPECT_EQ(Build().Vertices().size(), 5u * 4u) << name;
    EXPECT_GE(r.min.x, 100) << name;
    EXPECT_LE(r.max.x, 500) << name;
    EXPECT_GE(r.min.y, 100) << name;
    EXPECT_LE(r.max.y, 300) << name;
    EXPECT_NEAR(r.Width(), width, 6) << name;
    if (c.horizontal == HorizontalAlignment::Left) {
      EXPECT_LT(r.min.x, 110) << name;
    }
    if (c.horizontal == HorizontalAlignment::Center) {
      EXPECT_NEAR(r.Center().x, 300, 4) << name;
    }
    if (c.horizontal == HorizontalAlignment::Right) {
      EXPECT_GT(r.max.x, 490) << name;
    }
    if (c.vertical == VerticalAlignment::Top) {
      // The margins are loose because a line is taller than its letters: the ink of "Hello" stays
      // a little below the top of the line and above its bottom.
      EXPECT_GT(r.max.y, 285) << name;
    }
    if (c.vertical == VerticalAlignment::Bottom) {
      EXPECT_LT(r.min.y, 120) << name;
    }
  }
}

TEST_F(UiMeshTest, BestFitShrinksTextIntoItsRectangle) {
  Text& text = MakeBox(*root, "Label", {100, 100}, {200, 140}).gameObject().AddComponent<Text>();
  text.SetText("A rather long caption");
  // With wrapping on, the caption could move to further lines instead of overflowing the width.
  text.SetWrap(false);
  text.SetFontSize(40);
  EXPECT_GT(Bounds(Build()).Width(), 150) << "overflows at its size";
  text.SetBestFit(true);
  // A low floor, so that the minimum size does not stop the shrinking before the text fits.
  text.SetMinFontSize(4);
  const Rect fitted = Bounds(Build());
  EXPECT_LE(fitted.Width(), 100.5f);
  // The lower bound matters too: dropping straight to the minimum size would also fit, but would
  // leave the box mostly empty.
  EXPECT_GT(fitted.Width(), 80) << "as large as fits";
}

}  // namespace
}  // namespace engine
