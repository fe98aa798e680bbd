/*
 * Checks text handling from raw bytes to atlas pixels: UTF-8 decoding, measuring and wrapping,
 * font loading, and the packing of glyphs into atlas pages. The font cases share one font that
 * lives for the whole suite and need no world or graphics context, while the component case runs a
 * Text inside the UI fixture's world. Atlas cases look glyphs up with Find, then call Flush, and
 * only then read pixels from the page images. Expected widths come from measuring other strings
 * with the same font, not from fixed numbers.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

class FontTest : public ::testing::Test {
 protected:
  // Loading happens once for the suite. release() hands ownership to the raw static pointer, so
  // TearDownTestSuite has to delete it.
  static void SetUpTestSuite() { font = Font::Load(SE_ASSETS_DIR "/fonts/DejaVuSans.ttf").release(); }
  static void TearDownTestSuite() {
    delete font;
    font = nullptr;
  }
  // A wrap of 0 turns wrapping off, so by default lines end only at newlines.
  static float Width(const std::string& text, float size = 32, float wrap = 0) {
    return TextLayout::Measure(*font, text, size, wrap).x;
  }
  static Font* font;
};

Font* FontTest::font = nullptr;

TEST_F(FontTest, LatinAndCyrillicTextMeasuresWithoutGraphics) {
  const float play = Width("Play");
  const float cyrillic = Width("Играть");
  EXPECT_GT(play, 0);
  EXPECT_GT(cyrillic, 0);
  EXPECT_GT(Width("Play again"), play) << "a longer string is wider";
  EXPECT_GT(Width("Играть снова"), cyrillic);
  EXPECT_GT(Width("WWW"), Width("iii")) << "wide letters are wider";
  EXPECT_NEAR(Width("Play", 64), 2 * play, 1.0f) << "width scales with the size";
  // Index 0 is the missing-glyph slot in a TrueType font, so any other index means a real glyph.
  EXPECT_NE(font->GlyphIndex(U'Ж'), 0) << "the font has Cyrillic glyphs";
  EXPECT_EQ(Width(""), 0);
  // Empty text has no height either: it does not count as one blank line.
  EXPECT_EQ(TextLayout::Measure(*font, "", 32).y, 0);
}

TEST_F(FontTest, LinesBreakAtNewlinesAndBetweenWordsWhenWrapping) {
  const std::u32string text = DecodeUtf8("one two three\nfour");
  TextLayout unwrapped(*font, text, 32, 0);
  ASSERT_EQ(unwrapped.Lines().size(), 2u);
  const float oneTwo = Width("one two");
  // One unit more than "one two" needs, so "three" no longer fits on the first line and must move
  // down.
  TextLayout wrapped(*font, text, 32, oneTwo + 1);
  ASSERT_EQ(wrapped.Lines().size(), 3u) << "one two | three | four";
  EXPECT_NEAR(wrapped.Lines()[0].width, oneTwo, 0.01f) << "the space at the break takes no room";
  // A line's `first` is the index of its first glyph in Glyphs().
  EXPECT_EQ(wrapped.Glyphs()[wrapped.Lines()[1].first].x, 0) << "the moved word starts its line";
  // Three lines against two, so the height grows by exactly one line height.
  EXPECT_NEAR(wrapped.Size().y, unwrapped.Size().y + unwrapped.LineHeight(), 0.01f);

  // There is no space to break at, and only about three letters fit in the width.
  TextLayout letters(*font, DecodeUtf8("Unbreakable"), 32, Width("Unb") + 1);
  EXPECT_GT(letters.Lines().size(), 1u) << "a word longer than the width breaks between letters";
  for (const auto& line : letters.Lines()) EXPECT_LE(line.width, Width("Unb") + 1);
}

TEST_F(FontTest, BadUtf8BecomesReplacementCharacters) {
  EXPECT_EQ(DecodeUtf8("Жa"), (std::u32string{U'Ж', U'a'}));
  EXPECT_EQ(DecodeUtf8("\xC3"), (std::u32string{0xFFFD})) << "truncated";
  // These two bytes would spell "/" (0x2F) in a longer form than needed. The pair gives one
  // replacement character, not two.
  EXPECT_EQ(DecodeUtf8("\xC0\xAF"), (std::u32string{0xFFFD})) << "overlong";
  // The three bytes would decode to U+D800, and they too collapse into a single replacement.
  EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), (std::u32string{0xFFFD})) << "a surrogate";
  // 0xFF never occurs in UTF-8. Only that byte is replaced, and decoding goes on with the "x".
  EXPECT_EQ(DecodeUtf8("\xFFx"), (std::u32string{0xFFFD, U'x'}));
  EXPECT_GT(Width("\xFF\xFE"), 0) << "shown, not dropped";
}

TEST_F(FontTest, BadFontFilesAreRefusedWithTheirName) {
  EXPECT_THROW(Font::FromBytes("junk.ttf", {1, 2, 3}), std::runtime_error);
  // EXPECT_THROW does not show the message, so this load is caught by hand to check that the path
  // is in it. FAIL() is reached only if nothing was thrown.
  try {
    Font::Load("/no/such/font.ttf");
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("/no/such/font.ttf"), std::string::npos);
  }
}

TEST_F(FontTest, TheAtlasKeepsGlyphsInPlaceWhenItGrows) {
  GlyphAtlas atlas(64);
  // Copied by value, so the position from before the growth can be compared with the one found
  // afterwards.
  const GlyphAtlas::Glyph first = *atlas.Find(*font, 24, font->GlyphIndex(U'A'));
  // U+0410 to U+044F is 64 letters, more than the first 64-pixel texture can hold at this size.
  for (char32_t c = U'А'; c <= U'я'; ++c) ASSERT_NE(atlas.Find(*font, 24, font->GlyphIndex(c)), nullptr);
  EXPECT_GT(atlas.Size(), 64) << "it grew";
  const GlyphAtlas::Glyph again = *atlas.Find(*font, 24, font->GlyphIndex(U'A'));
  EXPECT_EQ(again.x, first.x);
  EXPECT_EQ(again.y, first.y);
  EXPECT_EQ(atlas.PageCount(), 1) << "grown, not started over";
  // Flush has to come before the pixel check, because the page's image shows the glyphs only as of
  // the last flush.
  atlas.Flush();
  const Image& pixels = atlas.GetTexture().GetImage();
  EXPECT_EQ(pixels.Width(), atlas.Size());
  // Sums alpha over the glyph's rectangle, so a total above 10 needs more than ten fully opaque
  // pixels' worth of ink.
  float coverage = 0;
  for (int y = again.y; y < again.y + again.height; ++y) {
    for (int x = again.x; x < again.x + again.width; ++x) coverage += pixels.Pixel(x, y).a;
  }
  EXPECT_GT(coverage, 10) << "the glyph's pixels are in the texture";
}

// Coverage of a glyph's pixels in its page's texture, as last flushed.
float CoverageOf(const GlyphAtlas& atlas, const GlyphAtlas::Glyph& glyph) {
  const Image& pixels = atlas.PageTexture(glyph.page).GetImage();
  float coverage = 0;
  for (int y = glyph.y; y < glyph.y + glyph.height; ++y) {
    for (int x = glyph.x; x < glyph.x + glyph.width; ++x) coverage += pixels.Pixel(x, y).a;
  }
  return coverage;
}

// Pages of 64 pixels at most hold a handful of 24 px glyphs each: the Cyrillic alphabet alone
// needs several, as a real frame with many sizes and scripts would overflow the largest page.
TEST_F(FontTest, AFrameNeedingMoreGlyphsThanAPageHoldsKeepsEveryOneAndTheNextFrameRedoesNothing) {
  // The start size and the limit are both 64, so a full page cannot grow and the atlas has to add
  // another.
  GlyphAtlas atlas(64, 64);
  std::vector<int> cyrillic;
  for (char32_t c = U'А'; c <= U'я'; ++c) cyrillic.push_back(font->GlyphIndex(c));
  std::vector<int> latin;
  for (char32_t c = U'A'; c <= U'Z'; ++c) latin.push_back(font->GlyphIndex(c));
  // Plays one frame in the order the atlas expects: BeginFrame, a Find for each glyph, then Flush.
  // The placements are copied as they are found, so a later move shows up as a difference.
  const auto frame = [&](const std::vector<int>& glyphs) {
    atlas.BeginFrame();
    std::vector<GlyphAtlas::Glyph> placed;
    for (int g : glyphs) {
      const GlyphAtlas::Glyph* glyph = atlas.Find(*font, 24, g);
      if (glyph == nullptr) {
        // The ASSERT macros need a void function, so this lambda records the failure and returns
        // early. The short list then fails the size check in expectAllShown.
        ADD_FAILURE() << "glyph " << g << " was not placed";
        return placed;
      }
      placed.push_back(*glyph);
    }
    atlas.Flush();
    return placed;
  };
  // Looks the glyphs up again without starting a new frame. Each must still have the page and
  // position it was drawn with, and its pixels must be in that page's texture.
  const auto expectAllShown = [&](const std::vector<int>& glyphs, const std::vector<GlyphAtlas::Glyph>& placed) {
    ASSERT_EQ(placed.size(), glyphs.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
      const GlyphAtlas::Glyph* now = atlas.Find(*font, 24, glyphs[i]);
      ASSERT_NE(now, nullptr);
      EXPECT_EQ(now->page, placed[i].page) << "glyph " << i << " stayed where the frame drew it";
      EXPECT_EQ(now->x, placed[i].x);
      EXPECT_EQ(now->y, placed[i].y);
      EXPECT_GT(CoverageOf(atlas, placed[i]), 10) << "glyph " << i << " is not blank";
    }
  };

  const std::vector<GlyphAtlas::Glyph> first = frame(cyrillic);
  EXPECT_GT(atlas.PageCount(), 1) << "the frame needed more than one page";
  expectAllShown(cyrillic, first);

  const int pages = atlas.PageCount();
  // Texture versions and the atlas version are noted before the same frame is repeated. If they
  // are equal afterwards, no page was changed and no glyph was moved.
  std::vector<std::uint32_t> versions;
  for (int p = 0; p < pages; ++p) versions.push_back(atlas.PageTexture(p).Version());
  const unsigned layoutVersion = atlas.Version();
  const std::vector<GlyphAtlas::Glyph> again = frame(cyrillic);
  expectAllShown(cyrillic, again);
  EXPECT_EQ(atlas.PageCount(), pages);
  EXPECT_EQ(atlas.Version(), layoutVersion) << "nothing moved";
  for (int p = 0; p < pages; ++p) EXPECT_EQ(atlas.PageTexture(p).Version(), versions[p]) << "page " << p << " not redone";

  // Another frame's glyphs take the pages this frame does not use, rather than new ones.
  const std::vector<GlyphAtlas::Glyph> other = frame(latin);
  expectAllShown(latin, other);
  EXPECT_EQ(atlas.PageCount(), pages);
  // Pages stay 64 pixels wide here, so multiplying by 64 turns the texture coordinate back into
  // pixel 2.
  EXPECT_NEAR(atlas.WhiteUv().min.x * 64, 2, 1e-4) << "the white block stays in its place";
}

class TextComponentTest : public test_ui::UiFixture {};

TEST_F(TextComponentTest, TextsFindTheirFontsByNameAndMeasure) {
  GameObject& root = MakeCanvas().gameObject();
  Text& text = MakeBox(root, "Label", {0, 0}, {300, 50}).gameObject().AddComponent<Text>();
  text.SetText("Монеты: 120");
  // No font name has been set yet, so this also shows that the default name resolves in the
  // fixture's folder.
  ASSERT_NE(text.GetFont(), nullptr);
  const glm::vec2 size = text.PreferredSize();
  EXPECT_GT(size.x, 0);
  EXPECT_GT(size.y, text.FontSize() * 0.9f);
  text.SetFontName("DejaVuSans-Bold");
  ASSERT_NE(text.GetFont(), nullptr);
  EXPECT_GT(text.PreferredSize().x, size.x) << "bold is wider";
  // The path leads to a font that does exist, so the null result comes from refusing the name and
  // not from a missing file.
  text.SetFontName("../fonts/DejaVuSans");
  EXPECT_EQ(text.GetFont(), nullptr) << "only plain names inside the fonts folder";
  text.SetFontName("Missing");
  EXPECT_EQ(text.GetFont(), nullptr);
  // Without a font the size falls back to zero instead of keeping the last measurement.
  EXPECT_EQ(text.PreferredSize(), glm::vec2(0.0f));
}

}  // namespace
}  // namespace engine
