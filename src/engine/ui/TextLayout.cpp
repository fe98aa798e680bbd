/*
 * Places glyphs along a pen and cuts them into lines in one pass of the constructor. Each glyph
 * joins the line under way; when one would cross the wrap width, the glyphs after the last space
 * move down to a new line. EndLine records each finished line from _lineStart on, and the total
 * size is taken from those lines at the end.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/Font.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u00A0'; }

}  // namespace

TextLayout::TextLayout(const Font& font, std::u32string_view text, float pixelSize, float wrapWidth,
                       float lineSpacing) {
  if (text.empty()) return;
  const FontMetrics metrics = font.Metrics(pixelSize);
  _ascent = metrics.ascent;
  _lineHeight = (metrics.ascent - metrics.descent + metrics.lineGap) * lineSpacing;
  _glyphs.reserve(text.size());
  float pen = 0;
  int previous = -1;
  std::size_t lastBreak = kNone;  // the last space of the current line, where it may break
  for (char32_t c : text) {
    if (c == U'\r') continue;
    if (c == U'\n') {
      EndLine(_glyphs.size());
      pen = 0;
      previous = -1;
      lastBreak = kNone;
      continue;
    }
    const int glyph = font.GlyphIndex(c);
    const float advance = font.Advance(glyph, pixelSize);
    float x = pen + (previous >= 0 ? font.Kerning(previous, glyph, pixelSize) : 0.0f);
    // Spaces may hang past the edge; anything else wraps.
    if (wrapWidth > 0 && !IsBlank(c) && x + advance > wrapWidth && _glyphs.size() > _lineStart) {
      // Fails when the line has no space yet, or when the space is its last glyph and no word has
      // begun after it; the break then falls right before the current glyph.
      if (lastBreak != kNone && lastBreak + 1 < _glyphs.size()) {
        // The word under way moves down whole.
        const float shift = _glyphs[lastBreak + 1].x;
        // With 10-pixel glyphs, no kerning and a width of 50, "aaa bbb" overflows at the second b
        // (50 + 10). The first b moves from 40 to 0, and the second goes to 10.
        for (std::size_t i = lastBreak + 1; i < _glyphs.size(); ++i) _glyphs[i].x -= shift;
        x -= shift;
        EndLine(lastBreak + 1);
      } else {
        EndLine(_glyphs.size());
        x = 0;
      }
      lastBreak = kNone;
    }
    // A no-break space may hang past the edge like the others, but it is not recorded as a place
    // to break.
    if (c == U' ' || c == U'\t') lastBreak = _glyphs.size();
    _glyphs.push_back({glyph, x, advance, !IsBlank(c)});
    pen = x + advance;
    previous = glyph;
  }
  // Closing the last line even when it holds no glyphs gives text ending in '\n' an empty final
  // line, and keeps _lines.size() - 1 below from wrapping around.
  EndLine(_glyphs.size());

  for (const Line& line : _lines) _size.x = std::max(_size.x, line.width);
  _size.y = metrics.ascent - metrics.descent + static_cast<float>(_lines.size() - 1) * _lineHeight;
}

void TextLayout::EndLine(std::size_t end) {
  float width = 0;
  // Walks back over trailing blanks, so they add nothing to the width; a line of blanks alone gets
  // 0.
  for (std::size_t i = end; i > _lineStart; --i) {
    const Glyph& glyph = _glyphs[i - 1];
    if (glyph.visible) {
      width = glyph.x + glyph.advance;
      break;
    }
  }
  _lines.push_back({_lineStart, end - _lineStart, width});
  _lineStart = end;
}

glm::vec2 TextLayout::Measure(const Font& font, std::string_view utf8, float pixelSize, float wrapWidth,
                              float lineSpacing) {
  return TextLayout(font, DecodeUtf8(utf8), pixelSize, wrapWidth, lineSpacing).Size();
}

}  // namespace engine
