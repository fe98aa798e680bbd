/*
 * Lays out text in screen pixels and emits textured quads for its glyphs in canvas units. Populate
 * gathers what the layout depends on into a key and calls Relayout only when the key or the text
 * differs from the cached one. Alignment and colour stay out of the key because they are applied
 * to the finished layout on each call.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/content/ClassRegistry.h"
#include "engine/scene/World.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/UiMeshBuilder.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

// Larger glyphs are drawn from bitmaps of this size, scaled up, to spare the atlas.
constexpr int kMaxRasterSize = 256;

// The floor of 1 also keeps 0 free to mean "no best fit" in LayoutKey::minPixelSize.
int PixelSize(float size, float scale) { return std::max(1, static_cast<int>(std::lround(size * scale))); }

}  // namespace

SE_CLASS(Text, Graphic);

void Text::DeclareFields(FieldList<Text>& fields) {
  fields.Add("text", &Text::_text)
      .Add("font", &Text::_font)
      .Add("fontSize", &Text::_fontSize)
      .Add("horizontalAlignment", &Text::_horizontalAlignment)
      .Add("verticalAlignment", &Text::_verticalAlignment)
      .Add("wrap", &Text::_wrap)
      .Add("bestFit", &Text::_bestFit)
      .Add("minFontSize", &Text::_minFontSize)
      .Add("lineSpacing", &Text::_lineSpacing);
}

const Font* Text::GetFont() const { return world() ? world()->Service<Fonts>().Find(_font) : nullptr; }

glm::vec2 Text::PreferredSize() const {
  const Font* font = GetFont();
  return font ? TextLayout::Measure(*font, _text, _fontSize, 0.0f, _lineSpacing) : glm::vec2(0.0f);
}

TextLayout Text::LayoutAt(const LayoutKey& key, int pixelSize) const {
  return TextLayout(*key.font, _codePoints, static_cast<float>(pixelSize), key.wrap ? key.area.x : 0.0f,
                    key.lineSpacing);
}

void Text::Relayout(const LayoutKey& key) {
  // Decoding depends on the text alone, so a change of size or area reuses the code points.
  if (_text != _layoutText) {
    _layoutText = _text;
    _codePoints = DecodeUtf8(_text);
  }
  _layoutKey = key;
  _layoutPixelSize = key.pixelSize;
  _layout = LayoutAt(key, key.pixelSize);
  if (key.minPixelSize == 0) return;
  const auto fits = [&](const TextLayout& layout) {
    // Half a pixel of tolerance: an area 100 wide accepts a layout of 100.5.
    return layout.Size().x <= key.area.x + 0.5f && layout.Size().y <= key.area.y + 0.5f;
  };
  if (fits(_layout)) return;
  // The largest size that fits, or the smallest allowed when none does.
  int low = std::min(key.minPixelSize, key.pixelSize);
  // The full size has just failed, so the search stops one below it. With a minimum of 10 and a
  // full size of 20, size 10 is the fallback and 15 is tried first; if it fits, 16 to 19 remain,
  // otherwise 11 to 14.
  int high = key.pixelSize - 1;
  TextLayout best = LayoutAt(key, low);
  int bestSize = low;
  ++low;
  while (low <= high) {
    const int middle = (low + high) / 2;
    TextLayout candidate = LayoutAt(key, middle);
    if (fits(candidate)) {
      best = std::move(candidate);
      bestSize = middle;
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  _layout = std::move(best);
  _layoutPixelSize = bestSize;
}

void Text::Populate(UiMeshBuilder& mesh, const Rect& rect) {
  const Font* font = GetFont();
  if (!font || _text.empty()) return;
  const float scale = mesh.CanvasScale();
  LayoutKey key;
  key.font = font;
  key.pixelSize = PixelSize(_fontSize, scale);
  key.minPixelSize = _bestFit ? PixelSize(_minFontSize, scale) : 0;
  key.area = rect.Size() * scale;
  key.wrap = _wrap;
  key.lineSpacing = _lineSpacing;
  if (_text != _layoutText || key != _layoutKey) Relayout(key);

  const int rasterSize = std::min(_layoutPixelSize, kMaxRasterSize);
  // Canvas units per bitmap pixel: a layout size of 512 drawn from 256 pixel bitmaps at canvas
  // scale 2 gives 512 / 256 / 2 = 1.
  const float bitmapToLocal = static_cast<float>(_layoutPixelSize) / static_cast<float>(rasterSize) / scale;
  const float pixel = 1.0f / scale;
  const glm::vec2 size = _layout.Size() * pixel;
  float top = rect.max.y;
  // Y points up, so the block's top lies half its height above the centre.
  if (_verticalAlignment == VerticalAlignment::Middle) top = rect.Center().y + size.y * 0.5f;
  if (_verticalAlignment == VerticalAlignment::Bottom) top = rect.min.y + size.y;

  GlyphAtlas& atlas = mesh.Atlas();
  const Color color = DrawColor();
  const auto& glyphs = _layout.Glyphs();
  const auto& lines = _layout.Lines();
  for (std::size_t l = 0; l < lines.size(); ++l) {
    const TextLayout::Line& line = lines[l];
    float x = rect.min.x;
    if (_horizontalAlignment == HorizontalAlignment::Center) x = rect.Center().x - line.width * pixel * 0.5f;
    if (_horizontalAlignment == HorizontalAlignment::Right) x = rect.max.x - line.width * pixel;
    const float baseline = top - (_layout.Ascent() + static_cast<float>(l) * _layout.LineHeight()) * pixel;
    // The line's origin is snapped once and glyph advances are rounded to whole pixels below,
    // which keeps glyphs on the pixel grid.
    const glm::vec2 origin = mesh.SnapToPixel({x, baseline});
    for (std::size_t i = line.first; i < line.first + line.count; ++i) {
      if (!glyphs[i].visible) continue;
      const GlyphAtlas::Glyph* glyph = atlas.Find(*font, rasterSize, glyphs[i].index);
      if (!glyph || glyph->width == 0) continue;
      // Set for each glyph, since neighbours may lie on different atlas pages.
      mesh.SetTexture(&atlas.PageTexture(glyph->page));
      Rect quad;
      quad.min.x = origin.x + std::round(glyphs[i].x) * pixel + static_cast<float>(glyph->left) * bitmapToLocal;
      // The glyph's top counts downwards from the baseline, so -20 puts the quad's upper edge 20
      // bitmap pixels above it.
      quad.max.y = origin.y - static_cast<float>(glyph->top) * bitmapToLocal;
      quad.max.x = quad.min.x + static_cast<float>(glyph->width) * bitmapToLocal;
      quad.min.y = quad.max.y - static_cast<float>(glyph->height) * bitmapToLocal;
      mesh.AddQuad(quad, atlas.UvOf(*glyph), color);
    }
  }
}

}  // namespace engine
