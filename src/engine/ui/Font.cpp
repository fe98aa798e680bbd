/*
 * Parses TrueType data with stb_truetype and answers measuring and rasterising requests from it.
 * Load reads a whole file and hands it to FromBytes, which throws unless the data parses, so a
 * Font that exists has an initialised info. Sized results are font units multiplied by the factor
 * from Scale.
 */
#include "engine/ui/Font.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include <fmt/format.h>
#include <stb/stb_truetype.h>

namespace engine {

struct Font::Impl {
  // stbtt_fontinfo keeps a pointer into this buffer, so the bytes must outlive info and must not
  // be resized or replaced after stbtt_InitFont.
  std::vector<unsigned char> bytes;
  stbtt_fontinfo info{};
};

Font::Font(std::string name, std::unique_ptr<Impl> impl) : Object(std::move(name)), _impl(std::move(impl)) {}

Font::~Font() = default;

std::unique_ptr<Font> Font::Load(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error(fmt::format("cannot read font '{}'", path.string()));
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return FromBytes(path.string(), std::move(bytes));
}

std::unique_ptr<Font> Font::FromBytes(std::string name, std::vector<unsigned char> bytes) {
  auto impl = std::make_unique<Impl>();
  impl->bytes = std::move(bytes);
  // stb_truetype trusts its input; at least the table directory must be there.
  const int offset = impl->bytes.size() >= 12 ? stbtt_GetFontOffsetForIndex(impl->bytes.data(), 0) : -1;
  // Short data and data stb_truetype does not recognise both give a negative offset, and the
  // short-circuit then keeps stbtt_InitFont from running on them.
  if (offset < 0 || stbtt_InitFont(&impl->info, impl->bytes.data(), offset) == 0) {
    throw std::runtime_error(fmt::format("'{}' is not a TrueType font", name));
  }
  return std::unique_ptr<Font>(new Font(std::move(name), std::move(impl)));
}

// With 2048 units to the em, 16 pixels give 16 / 2048 = 0.0078125, so an advance of 1024 units
// measures 8 pixels.
float Font::Scale(float pixelSize) const { return stbtt_ScaleForMappingEmToPixels(&_impl->info, pixelSize); }

FontMetrics Font::Metrics(float pixelSize) const {
  int ascent = 0;
  int descent = 0;
  int lineGap = 0;
  stbtt_GetFontVMetrics(&_impl->info, &ascent, &descent, &lineGap);
  const float scale = Scale(pixelSize);
  return {static_cast<float>(ascent) * scale, static_cast<float>(descent) * scale, static_cast<float>(lineGap) * scale};
}

int Font::GlyphIndex(char32_t codePoint) const {
  return stbtt_FindGlyphIndex(&_impl->info, static_cast<int>(codePoint));
}

float Font::Advance(int glyph, float pixelSize) const {
  int advance = 0;
  int bearing = 0;
  stbtt_GetGlyphHMetrics(&_impl->info, glyph, &advance, &bearing);
  return static_cast<float>(advance) * Scale(pixelSize);
}

float Font::Kerning(int left, int right, float pixelSize) const {
  return static_cast<float>(stbtt_GetGlyphKernAdvance(&_impl->info, left, right)) * Scale(pixelSize);
}

GlyphBitmap Font::Rasterise(int glyph, int pixelSize) const {
  const float scale = Scale(static_cast<float>(pixelSize));
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
  stbtt_GetGlyphBitmapBox(&_impl->info, glyph, scale, scale, &x0, &y0, &x1, &y1);
  GlyphBitmap bitmap;
  bitmap.left = x0;
  bitmap.top = y0;
  // A glyph without ink, such as a space, returns its offsets with zero size and no coverage;
  // GlyphAtlas::Find relies on that zero width.
  if (x1 <= x0 || y1 <= y0) return bitmap;
  bitmap.width = x1 - x0;
  bitmap.height = y1 - y0;
  bitmap.coverage.resize(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height));
  stbtt_MakeGlyphBitmap(&_impl->info, bitmap.coverage.data(), bitmap.width, bitmap.height, bitmap.width, scale, scale,
                        glyph);
  return bitmap;
}

}  // namespace engine
