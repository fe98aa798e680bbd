#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Image.h"
#include "engine/ui/Rect.h"

namespace engine {

class Font;
class Texture;

/// One texture holding every glyph the UI drew, rasterised on first use for
/// each font and pixel size, plus a white block for plain colour. It grows
/// (doubling, keeping every glyph where it is) up to kMaxSize; when even
/// that is full it starts over empty and counts a new generation.
class GlyphAtlas {
 public:
  static constexpr int kMaxSize = 4096;

  /// A glyph's place in the atlas (pixels, top-left origin) and its bitmap's
  /// offset from the pen on the baseline (y down).
  struct Glyph {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
  };

  explicit GlyphAtlas(int size = 512);
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  /// The glyph at this pixel size, rasterised now if new; null only when a
  /// single glyph is larger than the largest atlas.
  const Glyph* Find(const Font& font, int pixelSize, int glyph);
  /// Texture coordinates of an atlas rectangle (pixels, top-left origin).
  Rect UvOf(const Glyph& glyph) const;
  Rect WhiteUv() const;

  /// Copies new glyphs into the texture; once a frame, after the UI was built.
  void Flush();
  const Texture& GetTexture() const { return *_texture; }
  int Size() const { return _pixels.Width(); }
  unsigned Generation() const { return _generation; }

 private:
  struct Shelf {
    int y;
    int height;
    int used;  // width taken from the left
  };
  // A free place for a w x h block, growing or clearing the atlas when needed.
  bool Allocate(int width, int height, int& x, int& y);
  bool TryAllocate(int width, int height, int& x, int& y);
  void Grow();
  void Reset();

  Image _pixels;
  std::unique_ptr<Texture> _texture;
  std::vector<Shelf> _shelves;
  std::unordered_map<std::uint64_t, Glyph> _glyphs;
  unsigned _generation = 0;
  bool _dirty = true;
};

}  // namespace engine
