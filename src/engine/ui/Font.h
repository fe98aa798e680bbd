#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// Vertical measures of a font at one size, in pixels; y grows upwards, so
/// the descent is negative.
struct FontMetrics {
  float ascent = 0;
  float descent = 0;
  float lineGap = 0;
};

/// A glyph's coverage bitmap, one byte a pixel, top row first. `left` and
/// `top` place its top-left corner from the pen on the baseline (y down).
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  std::vector<std::uint8_t> coverage;
};

/// A TrueType font. Sizes are em sizes in pixels. Measuring needs no
/// graphics; bitmaps of glyphs are made on demand for the glyph atlas.
class Font : public Object {
 public:
  /// Reads a .ttf file; throws std::runtime_error naming the file when it
  /// cannot be read or is no font.
  static std::unique_ptr<Font> Load(const std::filesystem::path& path);
  /// A font from file content in memory; `name` names it in errors.
  static std::unique_ptr<Font> FromBytes(std::string name, std::vector<unsigned char> bytes);
  ~Font() override;

  FontMetrics Metrics(float pixelSize) const;
  /// The glyph for a code point; 0 (the font's "missing" box) when it has none.
  int GlyphIndex(char32_t codePoint) const;
  float Advance(int glyph, float pixelSize) const;
  /// The extra advance between two glyphs that sit side by side.
  float Kerning(int left, int right, float pixelSize) const;
  GlyphBitmap Rasterise(int glyph, int pixelSize) const;

 private:
  struct Impl;
  Font(std::string name, std::unique_ptr<Impl> impl);
  float Scale(float pixelSize) const;

  std::unique_ptr<Impl> _impl;
};

}  // namespace engine
