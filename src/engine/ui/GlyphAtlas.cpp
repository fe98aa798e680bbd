/*
 * Packs glyph bitmaps into square pages kept in CPU images and copies changed pages to textures in
 * Flush. Find looks a glyph up by key, and on a miss rasterises it, has Allocate find room and
 * writes the pixels. BeginFrame advances the frame number that each page's lastUsed is compared
 * with, so it must run before the frame's first Find. A page that grows raises the version, after
 * which texture coordinates must be asked for again.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/render/Texture.h"
#include "engine/ui/Font.h"

namespace engine {
namespace {

constexpr int kMinSize = 64;
constexpr int kWhiteSize = 4;
constexpr int kPadding = 1;  // transparent texels around each glyph, so filtering never bleeds

// Packs the instance id into the top 32 bits, then 16 bits of size and 16 of glyph: id 3, size 16,
// glyph 36 make 0x0000000300100024.
std::uint64_t Key(const Font& font, int pixelSize, int glyph) {
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(font.InstanceId())) << 32 |
         static_cast<std::uint64_t>(pixelSize & 0xFFFF) << 16 | static_cast<std::uint64_t>(glyph & 0xFFFF);
}

}  // namespace

GlyphAtlas::GlyphAtlas(int size, int maxSize)
    : _maxSize(std::clamp(maxSize, kMinSize, kMaxSize)), _initialSize(std::clamp(size, kMinSize, _maxSize)) {
  AddPage(_initialSize);
}

GlyphAtlas::~GlyphAtlas() = default;

void GlyphAtlas::AddPage(int size) {
  Page& page = _pages.emplace_back();
  page.pixels = Image(size, size);
  page.texture = std::make_unique<Texture>(page.pixels, "GlyphAtlas");
  Clear(static_cast<int>(_pages.size()) - 1);
}

void GlyphAtlas::Clear(int index) {
  Page& page = _pages[static_cast<std::size_t>(index)];
  std::fill(page.pixels.Bytes().begin(), page.pixels.Bytes().end(), std::uint8_t{0});
  page.shelves.clear();
  page.dirty = true;
  std::erase_if(_glyphs, [index](const auto& entry) { return entry.second.page == index; });
  if (index != 0) return;
  // The white block comes first on its page, so clearing the page leaves it where it was.
  int x = 0;
  int y = 0;
  // An empty page gives the block position 0, 0, which WhiteUv counts on.
  TryAllocate(page, kWhiteSize, kWhiteSize, x, y);
  for (int row = 0; row < kWhiteSize; ++row) {
    for (int column = 0; column < kWhiteSize; ++column) page.pixels.SetPixel(x + column, y + row, {1, 1, 1, 1});
  }
}

int GlyphAtlas::Size(int page) const { return _pages[static_cast<std::size_t>(page)].pixels.Width(); }

const Texture& GlyphAtlas::PageTexture(int page) const { return *_pages[static_cast<std::size_t>(page)].texture; }

void GlyphAtlas::BeginFrame() { ++_frame; }

Rect GlyphAtlas::WhiteUv() const {
  // The block's middle, well inside its edge, so linear filtering sees white only.
  const float size = static_cast<float>(Size(0));
  // On a 512 page this is 2 / 512 = 0.00390625, giving u 0.00390625 and v 0.99609375 for both
  // corners.
  const float centre = kWhiteSize * 0.5f / size;
  return {{centre, 1.0f - centre}, {centre, 1.0f - centre}};
}

Rect GlyphAtlas::UvOf(const Glyph& glyph) const {
  // The texture is stored top row first and shown with v = 0 at the bottom.
  const float size = static_cast<float>(Size(glyph.page));
  return {{static_cast<float>(glyph.x) / size, 1.0f - static_cast<float>(glyph.y + glyph.height) / size},
          {static_cast<float>(glyph.x + glyph.width) / size, 1.0f - static_cast<float>(glyph.y) / size}};
}

bool GlyphAtlas::TryAllocate(Page& page, int width, int height, int& x, int& y) {
  const int size = page.pixels.Width();
  const int w = width + kPadding;
  const int h = height + kPadding;
  // The lowest shelf that fits without wasting more than a third of its height.
  for (Shelf& shelf : page.shelves) {
    // Heights here include padding: a shelf 30 high takes blocks 20 to 30 high, since 20 * 3 = 60
    // reaches 30 * 2, while a block of 19 has to look elsewhere.
    if (h <= shelf.height && h * 3 >= shelf.height * 2 && shelf.used + w <= size) {
      x = shelf.used;
      y = shelf.y;
      shelf.used += w;
      return true;
    }
  }
  const int top = page.shelves.empty() ? 0 : page.shelves.back().y + page.shelves.back().height;
  // Failure leaves the page untouched, so Allocate can grow it and try again.
  if (top + h > size || w > size) return false;
  page.shelves.push_back({top, h, w});
  x = 0;
  y = top;
  return true;
}

void GlyphAtlas::Grow(Page& page) {
  const int old = page.pixels.Width();
  Image bigger(old * 2, old * 2);
  const auto row = static_cast<std::size_t>(old) * 4;
  for (int y = 0; y < old; ++y) {
    // The new rows are twice as long, hence the doubled destination step; each glyph keeps its x
    // and y, and the shelves stay valid.
    std::memcpy(&bigger.Bytes()[static_cast<std::size_t>(y) * row * 2],
                &page.pixels.Bytes()[static_cast<std::size_t>(y) * row], row);
  }
  page.pixels = std::move(bigger);
  page.dirty = true;
  ++_version;
}

bool GlyphAtlas::Allocate(int width, int height, Glyph& placed) {
  // Without this check an oversized glyph would clear pages and open a new one before failing.
  if (width + kPadding > _maxSize || height + kPadding > _maxSize) return false;
  const auto placeOn = [&](std::size_t index) {
    Page& page = _pages[index];
    while (!TryAllocate(page, width, height, placed.x, placed.y)) {
      if (page.pixels.Width() >= _maxSize) return false;
      Grow(page);
    }
    placed.page = static_cast<int>(index);
    return true;
  };
  for (std::size_t i = 0; i < _pages.size(); ++i) {
    if (placeOn(i)) return true;
  }
  // Nothing drawn this frame comes from a page the frame has not used, so clearing it moves nothing.
  for (std::size_t i = 0; i < _pages.size(); ++i) {
    if (_pages[i].lastUsed != _frame) {
      Clear(static_cast<int>(i));
      if (placeOn(i)) return true;
    }
  }
  AddPage(_initialSize);
  return placeOn(_pages.size() - 1);
}

const GlyphAtlas::Glyph* GlyphAtlas::Find(const Font& font, int pixelSize, int glyph) {
  const std::uint64_t key = Key(font, pixelSize, glyph);
  if (auto it = _glyphs.find(key); it != _glyphs.end()) {
    // Marks the page as used by this frame, which keeps Allocate from clearing it.
    _pages[static_cast<std::size_t>(it->second.page)].lastUsed = _frame;
    return &it->second;
  }
  GlyphBitmap bitmap = font.Rasterise(glyph, pixelSize);
  Glyph placed;
  placed.left = bitmap.left;
  placed.top = bitmap.top;
  placed.width = bitmap.width;
  placed.height = bitmap.height;
  // Glyphs without ink take no room but are cached below all the same, so they are not rasterised
  // at each use.
  if (bitmap.width > 0) {
    if (!Allocate(bitmap.width, bitmap.height, placed)) return nullptr;
    Page& page = _pages[static_cast<std::size_t>(placed.page)];
    // Read after Allocate, which may have grown the page and so changed its row length.
    const auto size = static_cast<std::size_t>(page.pixels.Width());
    for (int row = 0; row < bitmap.height; ++row) {
      std::uint8_t* out =
          &page.pixels.Bytes()[(static_cast<std::size_t>(placed.y + row) * size + static_cast<std::size_t>(placed.x)) * 4];
      const std::uint8_t* in = &bitmap.coverage[static_cast<std::size_t>(row) * static_cast<std::size_t>(bitmap.width)];
      for (int column = 0; column < bitmap.width; ++column, out += 4) {
        out[0] = out[1] = out[2] = 255;
        out[3] = in[column];
      }
    }
    page.dirty = true;
    page.lastUsed = _frame;
  }
  // Pointers to unordered_map elements survive later insertions, so this one holds until Clear
  // erases the page's entries.
  return &_glyphs.emplace(key, placed).first->second;
}

void GlyphAtlas::Flush() {
  for (Page& page : _pages) {
    if (!page.dirty) continue;
    page.texture->SetImage(page.pixels);
    page.dirty = false;
  }
}

}  // namespace engine
