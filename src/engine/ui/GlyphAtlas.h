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

/// Textures (pages) holding the glyphs the UI draws, rasterised on first use
/// for each font and pixel size, plus a white block for plain colour on the
/// first page. A page grows (doubling, keeping every glyph where it is) up to
/// the largest size. When every page is full, a page none of whose glyphs the
/// current frame has used is cleared for the new ones; only when the frame
/// uses them all does another page open. So a frame never loses a glyph it
/// placed, and a frame that draws what the last one drew rasterises nothing.
class GlyphAtlas {
 public:
  static constexpr int kMaxSize = 4096;

  /// A glyph's place in the atlas (its page; pixels, top-left origin) and
  /// its bitmap's offset from the pen on the baseline (y down).
  struct Glyph {
    int page = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
  };

  /// Pages start at `size` pixels square and grow to `maxSize`.
  explicit GlyphAtlas(int size = 512, int maxSize = kMaxSize);
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  /// Starts a frame: glyphs found from now on are the frame's, kept in place until it ends.
  void BeginFrame();
  /// The glyph at this pixel size, rasterised now if new; null only when a
  /// single glyph is larger than the largest page.
  const Glyph* Find(const Font& font, int pixelSize, int glyph);
  /// Texture coordinates of a glyph on its page.
  Rect UvOf(const Glyph& glyph) const;
  /// Texture coordinates of the white block, on the first page.
  Rect WhiteUv() const;
  const Texture& PageTexture(int page) const;
  /// The first page, which has the white block.
  const Texture& GetTexture() const { return PageTexture(0); }

  /// Copies new glyphs into the textures; once a frame, after the UI was built.
  void Flush();
  int PageCount() const { return static_cast<int>(_pages.size()); }
  /// A page's side in pixels.
  int Size(int page = 0) const;
  /// Grows whenever texture coordinates handed out before may have changed
  /// (a page grew): the frame's shapes must be made again.
  unsigned Version() const { return _version; }

 private:
  struct Shelf {
    int y;
    int height;
    int used;  // width taken from the left
  };
  struct Page {
    Image pixels;
    std::unique_ptr<Texture> texture;
    std::vector<Shelf> shelves;
    long long lastUsed = 0;  // the frame that last found a glyph here
    bool dirty = true;
  };
  // A place for a w x h block: on a page with room, a grown one, a cleared one or a new one.
  bool Allocate(int width, int height, Glyph& placed);
  static bool TryAllocate(Page& page, int width, int height, int& x, int& y);
  void Grow(Page& page);
  void Clear(int page);
  void AddPage(int size);

  int _maxSize;
  int _initialSize;
  std::vector<Page> _pages;
  std::unordered_map<std::uint64_t, Glyph> _glyphs;
  long long _frame = 0;
  unsigned _version = 0;
};

}  // namespace engine
