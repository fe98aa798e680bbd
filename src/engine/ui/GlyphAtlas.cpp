#include "engine/ui/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/render/Texture.h"
#include "engine/ui/Font.h"

namespace engine {
namespace {

constexpr int kWhiteSize = 4;
constexpr int kPadding = 1;  // transparent texels around each glyph, so filtering never bleeds

std::uint64_t Key(const Font& font, int pixelSize, int glyph) {
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(font.InstanceId())) << 32 |
         static_cast<std::uint64_t>(pixelSize & 0xFFFF) << 16 | static_cast<std::uint64_t>(glyph & 0xFFFF);
}

}  // namespace

GlyphAtlas::GlyphAtlas(int size) : _pixels(std::clamp(size, 64, kMaxSize), std::clamp(size, 64, kMaxSize)) {
  _texture = std::make_unique<Texture>(_pixels, "GlyphAtlas");
  Reset();
}

GlyphAtlas::~GlyphAtlas() = default;

void GlyphAtlas::Reset() {
  std::fill(_pixels.Bytes().begin(), _pixels.Bytes().end(), std::uint8_t{0});
  _shelves.clear();
  _glyphs.clear();
  int x = 0;
  int y = 0;
  TryAllocate(kWhiteSize, kWhiteSize, x, y);
  for (int row = 0; row < kWhiteSize; ++row) {
    for (int column = 0; column < kWhiteSize; ++column) _pixels.SetPixel(x + column, y + row, {1, 1, 1, 1});
  }
  _dirty = true;
}

Rect GlyphAtlas::WhiteUv() const {
  // The block's middle, well inside its edge, so linear filtering sees white only.
  const float size = static_cast<float>(Size());
  const float centre = kWhiteSize * 0.5f / size;
  return {{centre, 1.0f - centre}, {centre, 1.0f - centre}};
}

Rect GlyphAtlas::UvOf(const Glyph& glyph) const {
  // The texture is stored top row first and shown with v = 0 at the bottom.
  const float size = static_cast<float>(Size());
  return {{static_cast<float>(glyph.x) / size, 1.0f - static_cast<float>(glyph.y + glyph.height) / size},
          {static_cast<float>(glyph.x + glyph.width) / size, 1.0f - static_cast<float>(glyph.y) / size}};
}

bool GlyphAtlas::TryAllocate(int width, int height, int& x, int& y) {
  const int size = Size();
  const int w = width + kPadding;
  const int h = height + kPadding;
  // The lowest shelf that fits without wasting more than a third of its height.
  for (Shelf& shelf : _shelves) {
    if (h <= shelf.height && h * 3 >= shelf.height * 2 && shelf.used + w <= size) {
      x = shelf.used;
      y = shelf.y;
      shelf.used += w;
      return true;
    }
  }
  const int top = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
  if (top + h > size || w > size) return false;
  _shelves.push_back({top, h, w});
  x = 0;
  y = top;
  return true;
}

void GlyphAtlas::Grow() {
  const int old = Size();
  Image bigger(old * 2, old * 2);
  const auto row = static_cast<std::size_t>(old) * 4;
  for (int y = 0; y < old; ++y) {
    std::memcpy(&bigger.Bytes()[static_cast<std::size_t>(y) * row * 2], &_pixels.Bytes()[static_cast<std::size_t>(y) * row],
                row);
  }
  _pixels = std::move(bigger);
  _dirty = true;
}

bool GlyphAtlas::Allocate(int width, int height, int& x, int& y) {
  while (!TryAllocate(width, height, x, y)) {
    if (Size() < kMaxSize) {
      Grow();
    } else if (!_glyphs.empty()) {
      Reset();
      ++_generation;
    } else {
      return false;
    }
  }
  return true;
}

const GlyphAtlas::Glyph* GlyphAtlas::Find(const Font& font, int pixelSize, int glyph) {
  const std::uint64_t key = Key(font, pixelSize, glyph);
  if (auto it = _glyphs.find(key); it != _glyphs.end()) return &it->second;
  GlyphBitmap bitmap = font.Rasterise(glyph, pixelSize);
  Glyph placed;
  placed.left = bitmap.left;
  placed.top = bitmap.top;
  placed.width = bitmap.width;
  placed.height = bitmap.height;
  if (bitmap.width > 0) {
    if (!Allocate(bitmap.width, bitmap.height, placed.x, placed.y)) return nullptr;
    for (int row = 0; row < bitmap.height; ++row) {
      std::uint8_t* out = &_pixels.Bytes()[(static_cast<std::size_t>(placed.y + row) * static_cast<std::size_t>(Size()) +
                                            static_cast<std::size_t>(placed.x)) * 4];
      const std::uint8_t* in = &bitmap.coverage[static_cast<std::size_t>(row) * static_cast<std::size_t>(bitmap.width)];
      for (int column = 0; column < bitmap.width; ++column, out += 4) {
        out[0] = out[1] = out[2] = 255;
        out[3] = in[column];
      }
    }
    _dirty = true;
  }
  return &_glyphs.emplace(key, placed).first->second;
}

void GlyphAtlas::Flush() {
  if (!_dirty) return;
  _texture->SetImage(_pixels);
  _dirty = false;
}

}  // namespace engine
