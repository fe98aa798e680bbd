#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/content/Color.h"

namespace engine {

/// An RGBA picture with 8 bits per channel, rows stored top row first (the
/// order PNG files use).
class Image {
 public:
  Image() = default;
  /// A picture of the given size filled with `fill`.
  Image(int width, int height, Color fill = {0, 0, 0, 0});

  /// Reads a PNG (or any format stb_image knows); throws std::runtime_error
  /// naming the file when it cannot.
  static Image LoadPng(const std::filesystem::path& path);
  /// Writes a PNG; throws std::runtime_error naming the file when it cannot.
  void WritePng(const std::filesystem::path& path) const;

  int Width() const { return _width; }
  int Height() const { return _height; }
  bool Empty() const { return _width == 0 || _height == 0; }

  /// The pixel at column x and row y, counted from the top left.
  Color Pixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);

  /// Raw RGBA bytes, Width() * Height() * 4 of them.
  std::vector<std::uint8_t>& Bytes() { return _bytes; }
  const std::vector<std::uint8_t>& Bytes() const { return _bytes; }

  /// Reverses the row order (GL reads pixels bottom row first).
  void FlipVertically();
  /// The next smaller mipmap level: half as wide and high (at least one pixel), each pixel the
  /// rounded mean of the two-by-two block it covers (of what is left of it at an edge of one pixel). An empty image stays empty.
  Image HalfSize() const;

 private:
  int _width = 0;
  int _height = 0;
  std::vector<std::uint8_t> _bytes;
};

}  // namespace engine
