#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class Font;

/// Text broken into lines and its glyphs placed, in pixels at one font
/// size, with no graphics involved: the UI measures with it headless too.
/// Lines break at '\n' and, given a width, between words (a word longer
/// than the width breaks between letters); spaces at a break take no room.
class TextLayout {
 public:
  struct Glyph {
    int index;       // the font's glyph
    float x;         // pen position from the line's start
    float advance;
    bool visible;    // false for spaces
  };
  struct Line {
    std::size_t first;  // into Glyphs()
    std::size_t count;
    float width;
  };

  TextLayout() = default;
  /// `wrapWidth` <= 0 breaks at '\n' only; `lineSpacing` scales the distance between baselines.
  TextLayout(const Font& font, std::u32string_view text, float pixelSize, float wrapWidth, float lineSpacing = 1.0f);

  /// The width of the widest line and the height from the first line's ascent
  /// to the last one's descent; zero for empty text.
  static glm::vec2 Measure(const Font& font, std::string_view utf8, float pixelSize, float wrapWidth = 0.0f,
                           float lineSpacing = 1.0f);

  const std::vector<Glyph>& Glyphs() const { return _glyphs; }
  const std::vector<Line>& Lines() const { return _lines; }
  float Ascent() const { return _ascent; }
  /// From one baseline to the next.
  float LineHeight() const { return _lineHeight; }
  glm::vec2 Size() const { return _size; }

 private:
  void EndLine(std::size_t end);

  std::size_t _lineStart = 0;
  std::vector<Glyph> _glyphs;
  std::vector<Line> _lines;
  float _ascent = 0;
  float _lineHeight = 0;
  glm::vec2 _size{0.0f};
};

}  // namespace engine
